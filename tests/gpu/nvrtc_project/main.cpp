// Compiles the CUDA kernel kernels/scale.cu to PTX with NVRTC twice: from the
// texts embedded in the table kernel_texts (the kernel, and the headers it
// includes handed to nvrtcCreateProgram by name), and from the files, read
// from KERNEL_DIR when it runs. Writes the two PTX to OUT_DIR/table.ptx and
// OUT_DIR/files.ptx, which the test compares. Where NVRTC fails, prints its
// log, the table's lines as the files' lines.
//
// Usage: nvrtc_project KERNEL_DIR OUT_DIR [NVRTC_OPTION...]
#include <nvrtc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "kernel_texts.h"

namespace {

const char* const kernel = "scale.cu";
// What the kernel's #include lines name, for the build from the files.
const char* const included[] = {"scale.cuh", "common/bounds.cuh"};
// A fixed target, so that the PTX does not depend on a device.
const char* const architecture = "--gpu-architecture=compute_75";

bool succeeded(nvrtcResult result, const char* call) {
  if (result != NVRTC_SUCCESS)
    std::cerr << call << " failed: " << nvrtcGetErrorString(result) << '\n';
  return result == NVRTC_SUCCESS;
}

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in) std::cerr << "cannot read " << path << '\n';
  return static_cast<bool>(in);
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) std::cerr << "cannot write " << path << '\n';
  return static_cast<bool>(out);
}

// A program NVRTC made, destroyed when it goes.
struct Program {
  nvrtcProgram program = nullptr;
  Program() = default;
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() {
    if (program != nullptr) nvrtcDestroyProgram(&program);
  }
};

std::string log_of(nvrtcProgram program) {
  size_t size = 0;
  if (nvrtcGetProgramLogSize(program, &size) != NVRTC_SUCCESS || size == 0) return {};
  std::string log(size, '\0');
  if (nvrtcGetProgramLog(program, &log[0]) != NVRTC_SUCCESS) return {};
  log.resize(std::strlen(log.c_str()));
  return log;
}

// The line of a text's file where line `line` of the text NVRTC was given
// under `name` begins; 0 for none.
using FileLine = std::function<unsigned long(const std::string& name, unsigned long line)>;

// Prints a log, each message that begins NAME(LINE): as NVRTC counted the
// text's lines at the file's line instead, kernels/NAME:LINE:.
void print_log(const std::string& log, const FileLine& file_line) {
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    const size_t open = line.find('(');
    const size_t close = line.find("): ", open);
    unsigned long number = 0;
    if (open != std::string::npos && close != std::string::npos && open > 0) {
      const std::string digits = line.substr(open + 1, close - open - 1);
      if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos) {
        number = file_line(line.substr(0, open), std::stoul(digits));
      }
    }
    if (number == 0) {
      std::cout << line << '\n';
    } else {
      std::cout << "kernels/" << line.substr(0, open) << ':' << number << ':'
                << line.substr(close + 2) << '\n';
    }
  }
}

// Compiles a created program; the PTX, or false and its log on stdout.
bool compile(nvrtcProgram program, const std::vector<const char*>& options, const char* from,
             const FileLine& file_line, std::string& ptx) {
  const nvrtcResult result =
      nvrtcCompileProgram(program, static_cast<int>(options.size()), options.data());
  if (result != NVRTC_SUCCESS) {
    std::cout << kernel << " from " << from << ": NVRTC could not compile it ("
              << nvrtcGetErrorString(result) << "):\n";
    print_log(log_of(program), file_line);
    return false;
  }
  size_t size = 0;
  if (!succeeded(nvrtcGetPTXSize(program, &size), "nvrtcGetPTXSize")) return false;
  ptx.assign(size, '\0');
  if (!succeeded(nvrtcGetPTX(program, &ptx[0]), "nvrtcGetPTX")) return false;
  // The size counts the closing zero byte.
  ptx.resize(std::strlen(ptx.c_str()));
  return true;
}

bool from_table(const std::vector<const char*>& options, std::string& ptx) {
  Program p;
  // NVRTC reads a text up to its first zero byte, and takes no length.
  size_t length = 0;
  unsigned long generation = 0;
  const char* source = kernel_texts_text("scale.cu", &length, &generation);
  if (source == nullptr || std::strlen(source) != length) return false;
  const nvrtcResult created = nvrtcCreateProgram(&p.program, source, "scale.cu", kernel_texts_count,
                                                 kernel_texts_texts, kernel_texts_names);
  if (!succeeded(created, "nvrtcCreateProgram")) return false;
  // A text has each continued line of its file and the next as one line: the
  // table's line map gives the file's line. The headers are the embedded
  // texts, generation 1.
  const FileLine file_line = [generation](const std::string& name, unsigned long line) {
    return kernel_texts_file_line(name.c_str(), name == kernel ? generation : 1, line);
  };
  return compile(p.program, options, "the table", file_line, ptx);
}

bool from_files(const std::string& dir, const std::vector<const char*>& options, std::string& ptx) {
  std::string source;
  std::vector<std::string> texts(std::size(included));
  if (!read_file(dir + "/" + kernel, source)) return false;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (!read_file(dir + "/" + included[i], texts[i])) return false;
  }
  std::vector<const char*> headers;
  for (const std::string& text : texts) headers.push_back(text.c_str());
  Program p;
  const nvrtcResult created =
      nvrtcCreateProgram(&p.program, source.c_str(), kernel, static_cast<int>(headers.size()),
                         headers.data(), included);
  if (!succeeded(created, "nvrtcCreateProgram")) return false;
  // NVRTC counts a file's own lines.
  const FileLine file_line = [](const std::string& /*name*/, unsigned long line) { return line; };
  return compile(p.program, options, "the files", file_line, ptx);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: nvrtc_project KERNEL_DIR OUT_DIR [NVRTC_OPTION...]\n";
    return 2;
  }
  std::vector<const char*> options{architecture};
  options.insert(options.end(), argv + 3, argv + argc);
  const std::string out = argv[2];
  std::string table_ptx;
  std::string files_ptx;
  const bool table = from_table(options, table_ptx) && write_file(out + "/table.ptx", table_ptx);
  const bool files =
      from_files(argv[1], options, files_ptx) && write_file(out + "/files.ptx", files_ptx);
  if (table) std::cout << kernel << " from the table: " << table_ptx.size() << " bytes of PTX\n";
  if (files) std::cout << kernel << " from the files: " << files_ptx.size() << " bytes of PTX\n";
  return table && files ? 0 : 1;
}
