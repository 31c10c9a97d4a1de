// strlitgen_generate(CHECK): compares the string that the compiler built from
// each embedded file with the file's text as it should come back: line ends
// as LF, a backslash that ends a line removed with its line end, and a line
// feed after the last line. The compiler is the judge of what the string
// holds; nothing here predicts how strlitgen escapes.
//
// Prints one line for each file that differs, at the first difference, and
// one line naming the files that agree. Exits 1 if any file differs.

#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "strlitgen_check.hpp"

namespace {

struct position {
  std::size_t line;
  std::size_t column;
};

// The text the string should hold, and for each of its bytes the place in the
// file it stands for.
struct expected_text {
  std::string bytes;
  std::vector<position> from;
};

expected_text expected_from(const std::string& file) {
  expected_text expected;
  std::size_t start = 0;
  for (std::size_t line = 1;; ++line) {
    std::size_t end = file.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = file.size();
    std::size_t content_end = end;
    if (!last && content_end > start && file[content_end - 1] == '\r') --content_end;
    const bool continued = content_end > start && file[content_end - 1] == '\\';
    if (continued) --content_end;
    for (std::size_t i = start; i < content_end; ++i) {
      expected.bytes += file[i];
      expected.from.push_back(position{line, i - start + 1});
    }
    if (!continued) {
      expected.bytes += '\n';
      expected.from.push_back(position{line, content_end - start + 1});
    }
    if (last) return expected;
    start = end + 1;
  }
}

// A few bytes from `at`, as they would be typed: printable bytes as they are,
// others as escapes.
std::string shown(const std::string& bytes, std::size_t at, std::size_t count) {
  std::string out;
  for (std::size_t i = at; i < bytes.size() && i < at + count; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\n') {
      out += "<line feed>";
      break;
    }
    if (c >= 0x20 && c < 0x7f) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
  }
  return out;
}

std::string described(const char* text, std::size_t size, std::size_t at) {
  if (at >= size) return "the end of the string";
  const auto c = static_cast<unsigned char>(text[at]);
  if (c == '\n') return "a line feed";
  if (c == '\t') return "a tab";
  char out[48];
  if (c >= 0x20 && c < 0x7f) {
    std::snprintf(out, sizeof out, "'%c'", c);
  } else {
    std::snprintf(out, sizeof out, "the byte 0x%02x", c);
  }
  return out;
}

// The bytes of the file from the difference to the next byte that the string
// has again, at most four.
std::size_t differing_run(const expected_text& expected, std::size_t at, const char* text,
                          std::size_t size) {
  std::size_t run = 1;
  while (run < 4 && at + run < expected.bytes.size() && at + 1 < size &&
         expected.bytes[at + run] != text[at + 1]) {
    ++run;
  }
  return run;
}

}  // namespace

int main() {
  std::string agreeing;
  int differing = 0;
  for (const strlitgen_check::embedded& file : strlitgen_check::files()) {
    std::ifstream input(file.path, std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(input),
                              std::istreambuf_iterator<char>()};
    if (!input.good() && !input.eof()) {
      std::printf("%s: cannot be read\n", file.path);
      ++differing;
      continue;
    }
    const expected_text expected = expected_from(content);
    std::size_t at = 0;
    while (at < expected.bytes.size() && at < file.size && expected.bytes[at] == file.text[at]) {
      ++at;
    }
    if (at == expected.bytes.size() && at == file.size) {
      agreeing += agreeing.empty() ? "" : ", ";
      agreeing += file.path;
      continue;
    }
    ++differing;
    const position where = at < expected.from.size() ? expected.from[at] : expected.from.back();
    std::printf("%s:%zu:%zu: the embedded text differs from the file here\n", file.path,
                where.line, where.column);
    if (at < expected.bytes.size()) {
      const std::size_t run = differing_run(expected, at, file.text, file.size);
      std::printf("  file has \"%s\" (%zu byte%s), string holds %s\n",
                  shown(expected.bytes, at, run).c_str(), run, run == 1 ? "" : "s",
                  described(file.text, file.size, at).c_str());
    } else {
      std::printf("  file has ended, string holds %s\n",
                  described(file.text, file.size, at).c_str());
    }
  }
  if (!agreeing.empty()) std::printf("checked, the embedded text agrees: %s\n", agreeing.c_str());
  return differing == 0 ? 0 : 1;
}
