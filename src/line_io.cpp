#include "line_io.hpp"

#include <istream>
#include <ostream>

bool read_line(std::istream& input, std::string& line) {
  std::getline(input, line);
  // getline sets failbit alone when it meets the end of the input before any
  // byte; only badbit means that reading itself failed.
  if (input.bad()) return false;
  if (!input.eof() && !line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

bool write_output_line(std::ostream& output, std::string_view converted) {
  output.put('"');
  output.write(converted.data(), static_cast<std::streamsize>(converted.size()));
  output.put('\n');
  output.flush();
  return !output.fail();
}
