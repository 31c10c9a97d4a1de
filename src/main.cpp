// strlitgen: turns a text file into lines of C string literals, one per input
// line, for a C or C++ program to #include as the body of a string.

#include <filesystem>
#include <fstream>
#include <string>

#include "file_checks.hpp"
#include "line_conversion.hpp"
#include "line_io.hpp"
#include "messages.hpp"

namespace {

// Paths in the system's own form, so that Windows can name any file: UTF-16
// there, bytes elsewhere.
using path_char = std::filesystem::path::value_type;

struct run_paths {
  std::filesystem::path input;
  std::filesystem::path output;
};

// Which file a failure is about; the message and the path follow from it, so
// they cannot be paired wrongly.
enum class failure { read, write };

int error(failure what, const run_paths& paths) {
  if (what == failure::read) {
    print_message("Can not read from: ", paths.input);
  } else {
    print_message("Can not write to: ", paths.output);
  }
  return 1;
}

// A failed run must not leave a truncated output where a build tool would
// take it for a finished one.
int abandon_output(std::ofstream& output, failure what, const run_paths& paths) {
  output.close();
  remove_if_regular_file(paths.output);
  return error(what, paths);
}

int run(int argc, path_char** argv) {
  if (argc != 3) {
    print_message("Usage: strlitgen input-file output-file");
    return 1;
  }
  const run_paths paths{argv[1], argv[2]};

  // Binary, because Windows text mode ends a file at its first Ctrl-Z byte
  // and would silently drop the rest; read_line takes CR LF as a line end
  // itself, so lines come out the same as text mode gives them.
  std::ifstream input(paths.input, std::ios::in | std::ios::binary);
  if (!input) return error(failure::read, paths);

  // The first line is read before the output is opened, so an input that
  // opens but cannot be read, such as a directory, leaves the output alone.
  std::string line;
  read_result read = read_line(input, line);
  if (read == read_result::error) return error(failure::read, paths);

  // Opening the output truncates it: refuse before that if it is the input.
  if (same_regular_file(paths.input, paths.output)) return error(failure::write, paths);

  std::ofstream output(paths.output, std::ios::out | std::ios::trunc);
  if (!output) return error(failure::write, paths);

  for (;;) {
    if (!write_output_line(output, convert_line(line))) {
      return abandon_output(output, failure::write, paths);
    }
    if (read == read_result::last_line) break;
    read = read_line(input, line);
    if (read == read_result::error) return abandon_output(output, failure::read, paths);
  }

  // The close writes nothing more after the last flush, but a file system may
  // report a lost write only here.
  output.close();
  if (output.fail()) return abandon_output(output, failure::write, paths);
  return 0;
}

}  // namespace

// Windows hands a program its arguments in UTF-16; the narrow main would get
// them in the ANSI code page, which cannot name every file.
#ifdef _WIN32
int wmain(int argc, wchar_t* argv[]) { return run(argc, argv); }
#else
int main(int argc, char* argv[]) { return run(argc, argv); }
#endif
