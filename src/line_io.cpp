#include "line_io.hpp"

#include <istream>
#include <ostream>

#include "line_conversion.hpp"

read_result read_line(std::istream& input, std::string& line) {
  std::getline(input, line);
  // getline sets failbit alone when it meets the end of the input before any
  // byte; only badbit means that reading itself failed.
  if (input.bad()) return read_result::error;
  if (input.eof()) return read_result::last_line;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return read_result::line;
}

bool write_output_line(std::ostream& output, std::string_view converted) {
  // Straight to the buffer, without a sentry for each piece: this runs once
  // per line, next to a write call, and every bit of it shows in the total.
  std::streambuf& buffer = *output.rdbuf();
  const auto size = static_cast<std::streamsize>(converted.size());
  return buffer.sputc(literal_opening) == literal_opening &&
         buffer.sputn(converted.data(), size) == size && buffer.sputc('\n') == '\n' &&
         buffer.pubsync() == 0;
}
