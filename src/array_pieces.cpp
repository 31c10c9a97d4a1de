#include "array_pieces.hpp"

#include <cstddef>
#include <vector>

#include "msvc_limits.hpp"

namespace {

// A piece's bytes, without the terminating zero that the compiler adds.
constexpr std::size_t piece_limit = msvc_string_limit - 1;
constexpr std::size_t literal_limit = msvc_literal_limit;
// A cut waits for the next place that cuts nothing, so cuts aim short of the
// limit.
constexpr std::size_t cut_aim = literal_limit - 16;

// A literal's body as the compiler reads its escapes: each byte is a symbol,
// except that an escaped backslash ("\\", one byte of the string, which ends
// any escape before it) is one. The compiler pairs backslashes from the left,
// as to_symbols does.
constexpr int escaped_backslash = 256;
using symbols = std::vector<int>;

symbols to_symbols(std::string_view bytes) {
  symbols s;
  s.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\\' && i + 1 < bytes.size() && bytes[i + 1] == '\\') {
      s.push_back(escaped_backslash);
      ++i;
    } else {
      s.push_back(static_cast<unsigned char>(bytes[i]));
    }
  }
  return s;
}

void append_bytes(std::string& out, const symbols& s, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (s[i] == escaped_backslash) {
      out += "\\\\";
    } else {
      out += static_cast<char>(s[i]);
    }
  }
}

bool is_hex(const symbols& s, std::size_t i) {
  if (i >= s.size()) return false;
  const int c = s[i];
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_octal(const symbols& s, std::size_t i) {
  return i < s.size() && s[i] >= '0' && s[i] <= '7';
}

bool hex_run(const symbols& s, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (!is_hex(s, i)) return false;
  }
  return true;
}

// The symbols of the escape sequence whose backslash is just before `at`:
// hexadecimal and octal escapes take every digit they can, and \u or \U
// without all of its digits is the letter alone.
std::size_t escape_tail(const symbols& s, std::size_t at) {
  std::size_t end = at + 1;
  if (s[at] == 'x' && is_hex(s, at + 1)) {
    while (is_hex(s, end)) ++end;
  } else if (is_octal(s, at)) {
    while (end < at + 3 && is_octal(s, end)) ++end;
  } else if (s[at] == 'u' && hex_run(s, at + 1, 4)) {
    end = at + 5;
  } else if (s[at] == 'U' && hex_run(s, at + 1, 8)) {
    end = at + 9;
  }
  return end - at;
}

// The most bytes of the string that the escape with this letter makes.
std::size_t escape_bytes(int letter) { return letter == 'u' ? 3 : letter == 'U' ? 4 : 1; }

std::size_t body_bytes(const symbols& s) {
  std::size_t bytes = 0;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\\' && i + 1 < s.size()) {
      bytes += escape_bytes(s[i + 1]);
      i += 1 + escape_tail(s, i + 1);
    } else {
      bytes += 1;
      ++i;
    }
  }
  return bytes;
}

// What may follow "??" to make a trigraph.
bool ends_trigraph(int c) {
  switch (c) {
    case '?': case '=': case '/': case '\'': case '(': case ')': case '!': case '<': case '>':
    case '-':
      return true;
    default:
      return false;
  }
}

bool is_utf8_continuation(int c) { return c < 256 && (c & 0xC0) == 0x80; }

class piece_writer {
 public:
  explicit piece_writer(std::string& out) : out_(out) {}

  void add_line(std::string_view line) {
    // strlitgen's line is a double quote, the body, a double quote.
    const bool quoted = line.size() >= 2 && line.front() == '"' && line.back() == '"';
    const symbols body = to_symbols(quoted ? line.substr(1, line.size() - 2) : line);
    const std::size_t bytes = body_bytes(body);
    if (bytes <= literal_limit) {
      add_literal(line, bytes);
    } else {
      cut(body);
    }
  }

  void finish() { out_ += ",\n"; }

 private:
  // Cuts a body into literals that fit, unit by unit: an escape sequence, a
  // trigraph's ??/ with the escape it makes, or a symbol. No cut inside a
  // trigraph, nor before a UTF-8 continuation byte.
  void cut(const symbols& s) {
    std::string part = "\"";
    std::size_t part_bytes = 0;
    bool after_question_mark = false;
    for (std::size_t at = 0; at < s.size();) {
      std::size_t length = 1;
      std::size_t made = 1;
      if (s[at] == '\\') {
        // A backslash that ends the body escapes nothing and makes nothing.
        if (at + 1 == s.size()) break;
        length = 1 + escape_tail(s, at + 1);
        made = escape_bytes(s[at + 1]);
      } else if (at + 3 < s.size() && s[at] == '?' && s[at + 1] == '?' && s[at + 2] == '/') {
        // Counted as the bytes it is where trigraphs are not read.
        length = 3 + escape_tail(s, at + 3);
        made = length;
      }
      if (part_bytes + made > cut_aim) {
        const bool in_trigraph = after_question_mark && length == 1 && ends_trigraph(s[at]);
        if (!in_trigraph && !is_utf8_continuation(s[at])) {
          add_literal(part + "\"", part_bytes);
          part = "\"";
          part_bytes = 0;
        }
      }
      append_bytes(part, s, at, at + length);
      part_bytes += made;
      after_question_mark = length == 1 && s[at] == '?';
      at += length;
    }
    add_literal(part + "\"", part_bytes);
  }

  // A literal of `bytes` bytes, in a piece of its own if the one being made
  // would grow over the limit.
  void add_literal(std::string_view literal, std::size_t bytes) {
    if (piece_bytes_ + bytes > piece_limit) {
      out_ += ",\n";
      piece_bytes_ = 0;
    }
    out_ += literal;
    out_ += '\n';
    piece_bytes_ += bytes;
  }

  std::string& out_;
  std::size_t piece_bytes_ = 0;
};

}  // namespace

std::string array_pieces(std::string_view strlitgen_output) {
  std::string out;
  out.reserve(strlitgen_output.size() + strlitgen_output.size() / 4096 + 16);
  piece_writer pieces(out);
  std::string_view rest = strlitgen_output;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    if (end == std::string_view::npos) {
      // A last line without a line end keeps even a CR at its end.
      pieces.add_line(rest);
      break;
    }
    std::string_view line = rest.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    pieces.add_line(line);
    rest.remove_prefix(end + 1);
  }
  pieces.finish();
  return out;
}
