// strlitgen_pieces INPUT OUTPUT: strlitgen's output INPUT as the array form
// that strlitgen_embed(array = True) gives, for
//
//   static const char* kernel[] = {
//   #include "kernels/big.cl.inc"
//   };
//
// A Bazel build may have no CMake, so this is the same cut as
// cmake/StrlitgenPieces.cmake makes, byte for byte (tests/pieces_test.py runs
// both on the same texts): each of strlitgen's lines is one literal; they go
// into a piece while its string stays within 65,535 bytes with the
// terminating zero, each piece followed by a line holding a comma; a line
// whose literal is over 16,380 bytes is cut into literals that are not, at a
// place where no escape sequence, trigraph or UTF-8 character is cut. A
// literal's bytes are counted as the compiler makes them: an escape is one
// byte, \u and \U up to the most their character takes in UTF-8.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

const long string_limit = 65534;  // the bytes of a piece, without its terminating zero
const long literal_limit = 16380;
// Cuts wait for a place that cuts nothing, so they aim short of the limit.
const long cut_aim = literal_limit - 16;

// A line as the compiler reads its escapes: each byte, except that an escaped
// backslash ("\\", one byte of the string, which ends any escape before it)
// is one symbol. The compiler pairs backslashes from the left, as this does.
const int escaped_backslash = 256;
typedef std::vector<int> Symbols;

bool is_hex(const Symbols& s, std::size_t i) {
  if (i >= s.size()) return false;
  const int c = s[i];
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool is_octal(const Symbols& s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '7'; }

bool hex_run(const Symbols& s, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i) {
    if (!is_hex(s, i)) return false;
  }
  return true;
}

// The symbols of the escape sequence whose backslash is just before `at`:
// hexadecimal and octal escapes take every digit they can.
std::size_t escape_tail(const Symbols& s, std::size_t at) {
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
long escape_bytes(int letter) { return letter == 'u' ? 3 : letter == 'U' ? 4 : 1; }

std::string to_bytes(const Symbols& s, std::size_t from, std::size_t to) {
  std::string bytes;
  for (std::size_t i = from; i < to; ++i) {
    if (s[i] == escaped_backslash) {
      bytes += "\\\\";
    } else {
      bytes += static_cast<char>(s[i]);
    }
  }
  return bytes;
}

class Pieces {
 public:
  explicit Pieces(std::ostream& out) : out_(out), piece_bytes_(0) {}

  void add_line(const std::string& line) {
    Symbols symbols;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
        symbols.push_back(escaped_backslash);
        ++i;
      } else {
        symbols.push_back(static_cast<unsigned char>(line[i]));
      }
    }
    // strlitgen's line is a double quote, the body, a double quote.
    std::size_t begin = 0;
    std::size_t end = symbols.size();
    if (end >= 2 && symbols.front() == '"' && symbols.back() == '"') {
      ++begin;
      --end;
    }
    const long bytes = body_bytes(symbols, begin, end);
    if (bytes <= literal_limit) {
      add_literal(line, bytes);
    } else {
      cut(symbols, begin, end);
    }
  }

  void finish() { out_ << ",\n"; }

 private:
  static long body_bytes(const Symbols& s, std::size_t begin, std::size_t end) {
    const Symbols body(s.begin() + static_cast<long>(begin), s.begin() + static_cast<long>(end));
    long bytes = static_cast<long>(body.size());
    for (std::size_t i = 0; i < body.size();) {
      if (body[i] == '\\' && i + 1 < body.size()) {
        const std::size_t length = 1 + escape_tail(body, i + 1);
        bytes += escape_bytes(body[i + 1]) - static_cast<long>(length);
        i += length;
      } else {
        ++i;
      }
    }
    return bytes;
  }

  // Cuts a body into literals that fit, unit by unit: an escape sequence, a
  // trigraph's ??/ with the escape it makes, or a symbol. No cut inside a
  // trigraph, nor before a UTF-8 continuation byte.
  void cut(const Symbols& line, std::size_t begin, std::size_t end) {
    const Symbols s(line.begin() + static_cast<long>(begin), line.begin() + static_cast<long>(end));
    Symbols part;
    long part_bytes = 0;
    bool after_question_mark = false;
    for (std::size_t at = 0; at < s.size();) {
      std::size_t length = 1;
      long made = 1;
      if (s[at] == '\\') {
        // A backslash that ends the body escapes nothing and makes nothing.
        if (at + 1 == s.size()) break;
        length = 1 + escape_tail(s, at + 1);
        made = escape_bytes(s[at + 1]);
      } else if (at + 3 < s.size() && s[at] == '?' && s[at + 1] == '?' && s[at + 2] == '/') {
        // Counted as the bytes it is where trigraphs are not read.
        length = 3 + escape_tail(s, at + 3);
        made = static_cast<long>(length);
      }
      if (part_bytes + made > cut_aim) {
        const int first = s[at];
        const bool in_trigraph = after_question_mark && length == 1 && first < 256 &&
                                 std::string("?=/'()!<>-").find(static_cast<char>(first)) !=
                                     std::string::npos;
        const bool in_character = first < 256 && (first & 0xC0) == 0x80;
        if (!in_trigraph && !in_character) {
          add_literal("\"" + to_bytes(part, 0, part.size()) + "\"", part_bytes);
          part.clear();
          part_bytes = 0;
        }
      }
      part.insert(part.end(), s.begin() + static_cast<long>(at),
                  s.begin() + static_cast<long>(at + length));
      part_bytes += made;
      after_question_mark = length == 1 && s[at] == '?';
      at += length;
    }
    add_literal("\"" + to_bytes(part, 0, part.size()) + "\"", part_bytes);
  }

  // A literal of `bytes` bytes, in a piece of its own if the one being made
  // would grow over the limit.
  void add_literal(const std::string& literal, long bytes) {
    if (piece_bytes_ + bytes > string_limit) {
      out_ << ",\n";
      piece_bytes_ = 0;
    }
    out_ << literal << '\n';
    piece_bytes_ += bytes;
  }

  std::ostream& out_;
  long piece_bytes_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("Usage: strlitgen_pieces input-file output-file\n", stderr);
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "strlitgen_pieces: Can not read from: %s\n", argv[1]);
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  if (!out) {
    std::fprintf(stderr, "strlitgen_pieces: Can not write to: %s\n", argv[2]);
    return 1;
  }
  Pieces pieces(out);
  // Line ends are LF or CR LF.
  std::string line;
  while (std::getline(in, line)) {
    if (!in.eof() && !line.empty() && line[line.size() - 1] == '\r') line.erase(line.size() - 1);
    pieces.add_line(line);
  }
  if (in.bad()) {
    std::fprintf(stderr, "strlitgen_pieces: Can not read from: %s\n", argv[1]);
    return 1;
  }
  pieces.finish();
  out.close();
  if (!out) {
    std::fprintf(stderr, "strlitgen_pieces: Can not write to: %s\n", argv[2]);
    return 1;
  }
  return 0;
}
