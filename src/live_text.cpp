#include "live_text.hpp"

#include <cstring>
#include <sstream>

#include "line_conversion.hpp"
#include "line_io.hpp"

namespace {

const char* const outside_escape =
    "a backslash outside double quotes that does not end the line, which compilers read as an escape";

// The characters that make a trigraph after "??".
bool ends_trigraph(char c) { return c != '\0' && std::strchr("=/'()!<>-", c) != nullptr; }

// Reads the literal that convert_line made (without its opening quote) into
// `text`, as a compiler would. Any escape but the three that convert_line
// writes for the file's own bytes, \\ \" and the closing \n, is a backslash
// of the file's that the compiler takes for an escape. `line_feed` tells
// whether the literal ends in an escaped line feed; when it does not, the line
// is joined to the next. Returns why the compiler reads the line otherwise
// than the file holds it, or null.
const char* read_literal(std::string_view literal, std::string& text, bool& line_feed) {
  const std::size_t close = literal.size() - 1;  // convert_line always closes the literal
  // The ending is read whatever the line holds: the line map of a text that
  // is rejected here is still the one its build embeds.
  for (std::size_t i = 0; i < close; ++i) {
    line_feed = literal[i] == '\\' && literal[i + 1] == 'n' && i + 2 == close;
    if (literal[i] == '\\') ++i;
  }
  for (std::size_t i = 0; i < close; ++i) {
    const char c = literal[i];
    if (c == '\r') return "a carriage return that does not end the line, which compilers read as a line end";
    if (c == '?' && i + 2 < close && literal[i + 1] == '?' && ends_trigraph(literal[i + 2])) {
      return "a trigraph (??x), which some compilers read as another character";
    }
    if (c != '\\') {
      text += c;
      continue;
    }
    const char escaped = i + 1 < close ? literal[++i] : '\0';
    if (escaped == '\\' || escaped == '"') {
      text += escaped;
    } else if (escaped == 'n' && i + 1 == close) {
      text += '\n';
    } else {
      return outside_escape;
    }
  }
  return nullptr;
}

}  // namespace

file_text read_file_text(std::string_view bytes) {
  file_text result;
  std::istringstream input{std::string(bytes)};
  std::string line;
  unsigned long number = 0;
  for (read_result read = read_result::line; read != read_result::last_line;) {
    read = read_line(input, line);
    ++number;
    bool line_feed = false;
    const std::size_t start = result.text.size();
    const char* problem = read_literal(convert_line(line), result.text, line_feed);
    if (!line_feed) result.joined.push_back(number);
    // Read back, the line must be the file's: whole with a line feed, or
    // joined without the byte that joins it. A backslash outside quotes that
    // the compiler takes with the letter after it for an escape is not; even
    // "\n" right before a joining backslash, which reads as the end of the
    // line that it seems to be.
    const std::string_view back = std::string_view(result.text).substr(start);
    const bool same = line_feed ? back.size() == line.size() + 1 && back.compare(0, line.size(), line) == 0
                                : !line.empty() && back == std::string_view(line).substr(0, line.size() - 1);
    if (problem == nullptr && !same) problem = outside_escape;
    if (problem != nullptr && result.bad_line == 0) {
      result.bad_line = number;
      result.problem = problem;
    }
  }
  for (const char c : result.text) result.lines += c == '\n' ? 1 : 0;
  if (!result.text.empty() && result.text.back() != '\n') ++result.lines;
  return result;
}
