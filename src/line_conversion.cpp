#include "line_conversion.hpp"

#include <cstddef>

namespace {

constexpr std::string_view doubled_backslash = "\\\\";
constexpr std::string_view escaped_quote = "\\\"";

}  // namespace

std::string convert_line(std::string_view line) {
  const std::size_t size = line.size();
  std::string converted;
  // Each byte grows by at most one and the closing adds three; reserving the
  // bound once keeps a long line from being copied on every growth, and the
  // pages past what is written are never touched.
  converted.reserve(size * 2 + 3);

  bool inside_string = false;
  // The next double quote and the next backslash are found with memchr-backed
  // searches, each redone only once the scan has passed it, so the bytes in
  // between are copied in bulk.
  std::size_t next_quote = line.find('"');
  std::size_t next_backslash = line.find('\\');
  std::size_t pos = 0;
  for (;;) {
    const std::size_t special = next_quote < next_backslash ? next_quote : next_backslash;
    if (special == std::string_view::npos) break;
    converted.append(line.data() + pos, special - pos);
    pos = special + 1;

    if (special == next_quote) {
      converted += escaped_quote;
      inside_string = !inside_string;
      next_quote = line.find('"', pos);
      continue;
    }

    next_backslash = line.find('\\', pos);
    if (pos == size) {
      // A backslash that is the line's last byte joins the line to the next
      // one, as it does in C source: no line feed, just the closing quote.
      converted += '"';
      return converted;
    }
    if (!inside_string) {
      // Outside double-quoted sections a backslash is already a C escape.
      converted += '\\';
      continue;
    }
    converted += doubled_backslash;
    // Inside a section the backslash escapes the byte after it. An escaped
    // double quote stays inside the section; an escaped backslash escapes
    // nothing further, unless it is the line's last byte and so continues the
    // line. Any other escaped byte is copied by the bulk path.
    if (pos == next_quote) {
      converted += escaped_quote;
      pos += 1;
      next_quote = line.find('"', pos);
    } else if (pos == next_backslash && pos + 1 < size) {
      converted += doubled_backslash;
      pos += 1;
      next_backslash = line.find('\\', pos);
    }
  }
  converted.append(line.data() + pos, size - pos);
  converted += "\\n\"";
  return converted;
}
