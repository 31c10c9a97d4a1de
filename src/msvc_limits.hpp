#ifndef STRLITGEN_MSVC_LIMITS_HPP
#define STRLITGEN_MSVC_LIMITS_HPP

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// MSVC refuses a string over this many bytes with its terminating zero, after
// adjacent literals are joined (C1091)...
inline constexpr std::uintmax_t msvc_string_limit = 65535;
// ...and a literal over this many single-byte characters before that (C2026).
inline constexpr std::uintmax_t msvc_literal_limit = 16380;

// What the compiler makes of a text that strlitgen has turned into literals.
struct text_measure {
  std::uintmax_t string_bytes;     // with the terminating zero
  std::uintmax_t longest_literal;  // 0 when the text makes no byte
  std::uintmax_t longest_line;     // the first physical line, from 1, with the longest literal
};

// Measures a text file's bytes as strlitgen_generate(CHECK) compares the
// compiled string with the file, which is what the compiler builds: CR LF as
// LF, a backslash that ends a line removed with its line end (the line's
// literal ends there), a line feed after the last line. A backslash that
// ends the file continues the last line into nothing, so no line feed
// follows it. Each physical line makes one literal.
text_measure measure_text(std::string_view text);

enum class severity { error, warning };

// A text that was measured, as the limits job names it.
struct measured_text {
  severity kind;
  std::string path;
  text_measure measure;
};

// The "error" texts over a limit: any of them fails the build.
std::size_t errors_over(const std::vector<measured_text>& texts);

// Every message about the limits, one line each, without the program's name:
// one for each limit that a text is over, then, when an "error" text is over,
// one that says the build stops. All of their words are here.
std::vector<std::string> limits_messages(const std::vector<measured_text>& texts);

#endif  // STRLITGEN_MSVC_LIMITS_HPP
