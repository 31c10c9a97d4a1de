#include "line_conversion.hpp"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

bool is_special(char byte) { return byte == '"' || byte == '\\'; }

// Counted in blocks small enough for a byte-wide counter, which compilers
// turn into wide vector compares.
constexpr std::size_t byte_counter_block = std::numeric_limits<unsigned char>::max();

std::size_t count_specials(std::string_view line) {
  std::size_t count = 0;
  for (std::size_t start = 0; start < line.size(); start += byte_counter_block) {
    const std::size_t end = std::min(line.size(), start + byte_counter_block);
    unsigned char block = 0;
    for (std::size_t i = start; i < end; ++i) {
      if (is_special(line[i])) ++block;
    }
    count += block;
  }
  return count;
}

char* put(char* out, const char* bytes, std::size_t size) {
  std::memcpy(out, bytes, size);
  return out + size;
}

}  // namespace

std::string convert_line(std::string_view line) {
  const char* const data = line.data();
  const std::size_t size = line.size();
  // Each double quote or backslash grows by at most one byte and the close
  // adds three. The text is written into a buffer of that bound and then cut
  // to what was used: one allocation, no regrowth. A short line takes twice
  // its size as the bound; a long one counts first, so that its buffer is not
  // twice the size of the line in memory.
  const std::size_t growth = size <= convert_line_short_line ? size : count_specials(line);
  std::string converted(size + growth + 3, '\0');
  char* const begin = converted.data();
  char* out = begin;

  bool inside_string = false;
  // The next double quote and the next backslash are found with memchr, each
  // searched for again only once the scan has passed it, so the bytes in
  // between are copied in bulk.
  std::size_t next_quote = line.find('"');
  std::size_t next_backslash = line.find('\\');
  std::size_t pos = 0;
  for (;;) {
    const std::size_t special = std::min(next_quote, next_backslash);
    if (special == std::string_view::npos) {
      out = put(out, data + pos, size - pos);
      out = put(out, "\\n\"", 3);
      break;
    }
    out = put(out, data + pos, special - pos);
    pos = special + 1;

    if (special == next_quote) {
      out = put(out, "\\\"", 2);
      inside_string = !inside_string;
      next_quote = line.find('"', pos);
      continue;
    }
    next_backslash = line.find('\\', pos);
    if (pos == size) {
      // A backslash that is the line's last byte joins the line to the next
      // one, as it does in C source: no line feed, just the closing quote.
      *out++ = '"';
      break;
    }
    *out++ = '\\';
    if (!inside_string) continue;  // outside a section it is already a C escape

    // Inside a section the backslash is doubled and escapes the byte after
    // it. An escaped double quote stays inside the section; an escaped
    // backslash escapes nothing further, unless it is the line's last byte
    // and so continues the line. Any other escaped byte is copied as it is on
    // the next pass.
    *out++ = '\\';
    if (pos == next_quote) {
      out = put(out, "\\\"", 2);
      next_quote = line.find('"', ++pos);
    } else if (pos == next_backslash && pos + 1 < size) {
      out = put(out, "\\\\", 2);
      next_backslash = line.find('\\', ++pos);
    }
  }
  converted.resize(static_cast<std::size_t>(out - begin));
  return converted;
}
