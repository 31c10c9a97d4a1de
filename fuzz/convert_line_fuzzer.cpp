// libFuzzer target for convert_line. Beyond not crashing, it checks two things
// that hold for every line:
//
// 1. The converted text of a line without a line feed ends with a double
//    quote and holds no line feed.
// 2. A line made only of plain text (no backslash, no double quote) and
//    well-formed double-quoted C strings, with any escapes inside them, comes
//    back whole: read as a C string literal, its output line is the line
//    followed by a line feed.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "line_conversion.hpp"

namespace {

// The report is best effort: the abort that follows is what libFuzzer sees.
void fail(const char* what, std::string_view line) {
  (void)std::fprintf(stderr, "%s\nline (%zu bytes): ", what, line.size());
  (void)std::fwrite(line.data(), 1, line.size(), stderr);
  (void)std::fputc('\n', stderr);
  std::abort();
}

// Reads one C string literal, escapes limited to the ones strlitgen writes.
std::optional<std::string> decode_literal(std::string_view literal) {
  if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i + 1 < literal.size(); ++i) {
    const char c = literal[i];
    if (c == '"') return std::nullopt;  // the literal would end here
    if (c != '\\') {
      text += c;
      continue;
    }
    if (++i + 1 >= literal.size()) return std::nullopt;  // escapes the closing quote
    switch (literal[i]) {
      case '\\': text += '\\'; break;
      case '"': text += '"'; break;
      case 'n': text += '\n'; break;
      default: return std::nullopt;
    }
  }
  return text;
}

// One byte of a quoted string's body from data[i], advancing i: a double
// quote escaped, a backslash with the byte it escapes.
void append_quoted_byte(std::string& line, const std::uint8_t* data, std::size_t size,
                        std::size_t& i) {
  char c = static_cast<char>(data[i++]);
  if (c == '\n') c = ' ';
  if (c == '"') {
    line += "\\\"";
  } else if (c == '\\') {
    char escaped = i < size ? static_cast<char>(data[i++]) : 'n';
    if (escaped == '\n') escaped = 'n';
    line += '\\';
    line += escaped;
  } else {
    line += c;
  }
}

// Builds a line of plain text and well-formed quoted strings from the input.
// Each piece starts with a byte whose low bit picks the kind and whose other
// bits give the length; the bytes that follow fill it.
std::string well_formed_line(const std::uint8_t* data, std::size_t size) {
  std::string line;
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t head = data[i++];
    std::size_t length = head >> 1U;
    const bool quoted = (head & 1U) != 0;
    if (quoted) line += '"';
    for (; length > 0 && i < size; --length) {
      if (quoted) {
        append_quoted_byte(line, data, size, i);
        continue;
      }
      char c = static_cast<char>(data[i++]);
      if (c == '\n' || c == '"' || c == '\\') c = '_';
      line += c;
    }
    if (quoted) line += '"';
  }
  return line;
}

// Repeated until it is past the length above which convert_line sizes its
// buffer by counting quotes and backslashes; libFuzzer's inputs rarely get
// that long by themselves.
std::string past_short_line_bound(const std::string& line) {
  std::string repeated = line;
  while (!line.empty() && repeated.size() <= convert_line_short_line) repeated += line;
  return repeated;
}

void check_properties(const std::string& line) {
  const std::string converted = convert_line(line);
  if (converted.empty() || converted.back() != '"') fail("does not end with a double quote", line);
  if (converted.find('\n') != std::string::npos) fail("holds a line feed", line);
}

// A line of plain text and whole quoted strings, repeated, is such a line too.
void check_reads_back(const std::string& source) {
  const std::optional<std::string> text = decode_literal(literal_opening + convert_line(source));
  if (!text) fail("is not one C string literal", source);
  if (*text != source + '\n') fail("does not read back as the line", source);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string line;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] != '\n') line += static_cast<char>(data[i]);
  }
  check_properties(line);
  check_properties(past_short_line_bound(line));

  const std::string source = well_formed_line(data, size);
  check_reads_back(source);
  check_reads_back(past_short_line_bound(source));
  return 0;
}
