#ifndef STRLITGEN_LINE_IO_HPP
#define STRLITGEN_LINE_IO_HPP

#include <iosfwd>
#include <string>
#include <string_view>

// What read_line found: a line with more input after it, the input's last
// line (possibly empty), or a read error.
enum class read_result { line, last_line, error };

// Reads the next line into `line`, without its line end. A CR right before
// the LF belongs to the line end, so CR LF files read the same everywhere; a
// CR anywhere else is data. At the end of the input the bytes read so far,
// possibly none, are the last line.
read_result read_line(std::istream& input, std::string& line);

// Writes one output line, literal_opening, `converted` (convert_line's text,
// which closes the literal) and a line end, and flushes it. Returns false if
// the stream failed.
bool write_output_line(std::ostream& output, std::string_view converted);

#endif  // STRLITGEN_LINE_IO_HPP
