#ifndef STRLITGEN_LINE_CONVERSION_HPP
#define STRLITGEN_LINE_CONVERSION_HPP

#include <cstddef>
#include <string>
#include <string_view>

// Turns one input line (without its line end) into the text that follows the
// opening double quote of its output line: the line's bytes with double quotes
// escaped and the backslashes of double-quoted sections doubled, closed by an
// escaped line feed and a double quote, or by the double quote alone when the
// line ends in a continuation backslash.
//
// Pure: no I/O, no state carried from one call to the next.
std::string convert_line(std::string_view line);

// What opens every output line, in front of the converted text.
inline constexpr char literal_opening = '"';

// Up to this length convert_line sizes its buffer for the worst case; past it
// it counts the quotes and backslashes first. Tests and the fuzzer cross it.
inline constexpr std::size_t convert_line_short_line = 4096;

#endif  // STRLITGEN_LINE_CONVERSION_HPP
