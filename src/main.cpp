// strlitgen: turns a text file into lines of C string literals, one per input
// line, for a C or C++ program to #include as the body of a string.

#include <fstream>
#include <iostream>
#include <string>

#include "file_checks.hpp"
#include "line_conversion.hpp"
#include "line_io.hpp"

namespace {

constexpr const char* cannot_read = "Can not read from: ";
constexpr const char* cannot_write = "Can not write to: ";

int error(const char* message, const char* path) {
  std::cerr << message << path << '\n' << std::flush;
  return 1;
}

// A failed run must not leave a truncated output where a build tool would
// take it for a finished one.
int abandon_output(std::ofstream& output, const char* output_path, const char* message,
                   const char* path) {
  output.close();
  remove_if_regular_file(output_path);
  return error(message, path);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::cerr << "Usage: strlitgen input-file output-file\n" << std::flush;
    return 1;
  }
  const char* input_path = argv[1];
  const char* output_path = argv[2];

  // Binary, because Windows text mode ends a file at its first Ctrl-Z byte
  // and would silently drop the rest; read_line takes CR LF as a line end
  // itself, so lines come out the same as text mode gives them.
  std::ifstream input(input_path, std::ios::in | std::ios::binary);
  if (!input) return error(cannot_read, input_path);

  // The first line is read before the output is opened, so an input that
  // opens but cannot be read, such as a directory, leaves the output alone.
  std::string line;
  if (!read_line(input, line)) return error(cannot_read, input_path);

  // Opening the output truncates it: refuse before that if it is the input.
  if (same_regular_file(input_path, output_path)) return error(cannot_write, output_path);

  std::ofstream output(output_path, std::ios::out | std::ios::trunc);
  if (!output) return error(cannot_write, output_path);

  for (;;) {
    if (!write_output_line(output, convert_line(line))) {
      return abandon_output(output, output_path, cannot_write, output_path);
    }
    if (input.eof()) break;
    if (!read_line(input, line)) {
      return abandon_output(output, output_path, cannot_read, input_path);
    }
  }

  output.close();
  if (output.fail()) return abandon_output(output, output_path, cannot_write, output_path);
  return 0;
}
