// The least that strlitgen's job costs with a flush per line: read each line
// through the same input stream, then write it with its five framing bytes
// (the opening quote, an escaped line feed, the closing quote and the line
// end) in one write call. No conversion.
//
// By default the write goes through an std::ofstream and its flush, as
// strlitgen's must; with --raw it is a plain POSIX write(), the floor below
// the standard streams.
//
// Usage: strlitgen_floor [--raw] input-file output-file

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

bool write_all(int fd, const std::string& data) {
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  const bool raw = argc == 4 && std::strcmp(argv[1], "--raw") == 0;
  if (argc != 3 && !raw) {
    std::fputs("Usage: strlitgen_floor [--raw] input-file output-file\n", stderr);
    return 1;
  }
  const char* input_path = argv[argc - 2];
  const char* output_path = argv[argc - 1];
  std::ifstream input(input_path, std::ios::in | std::ios::binary);
  std::ofstream stream;
  int fd = -1;
  if (raw) {
    fd = ::open(output_path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  } else {
    stream.open(output_path);
  }
  if (!input || (raw ? fd < 0 : !stream)) return 1;

  std::string line;
  std::string framed;
  for (;;) {
    std::getline(input, line);
    framed.assign(1, '"');
    framed += line;
    framed += "\\n\"\n";
    if (raw) {
      if (!write_all(fd, framed)) return 1;
    } else if (!stream.write(framed.data(), static_cast<std::streamsize>(framed.size())).flush()) {
      return 1;
    }
    if (input.eof()) break;
  }
  if (raw) return ::close(fd) == 0 ? 0 : 1;
  stream.close();
  return stream ? 0 : 1;
}
