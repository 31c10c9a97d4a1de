#ifndef STRLITGEN_LINE_CONVERSION_HPP
#define STRLITGEN_LINE_CONVERSION_HPP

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

#endif  // STRLITGEN_LINE_CONVERSION_HPP
