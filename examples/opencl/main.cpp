// Builds the kernel with the OpenCL runtime, runs it on the first device of
// the first platform, and checks that every value came back scaled by one
// factor. Exits with 77 when there is no OpenCL device, 1 on any failure.
//
// `opencl_scale --watch SECONDS` goes on for that long and runs the kernel
// again each time its text changes: in a live build (Debug), an edit of
// kernels/scale.cl shows in the next result, with no rebuild.

#include <CL/cl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "kernel_texts.h"

namespace {

constexpr int no_device = 77;
constexpr size_t value_count = 1024;
const char* const kernel_name = "scale.cl";

bool succeeded(cl_int status, const char* call) {
  if (status != CL_SUCCESS) {
    std::fprintf(stderr, "%s failed: OpenCL error %d\n", call, static_cast<int>(status));
  }
  return status == CL_SUCCESS;
}

std::string device_name(cl_device_id device) {
  size_t size = 0;
  clGetDeviceInfo(device, CL_DEVICE_NAME, 0, nullptr, &size);
  std::string name(size, '\0');
  clGetDeviceInfo(device, CL_DEVICE_NAME, size, name.data(), nullptr);
  name.resize(name.find('\0') == std::string::npos ? name.size() : name.find('\0'));
  return name;
}

// The runtime's build log, each place (pocl: "error: SOURCE:LINE:COLUMN: ...")
// moved to the kernel file and its line: it numbers the lines of the text, in which each
// continuation has joined two lines of the file.
void print_build_log(cl_program program, cl_device_id device, unsigned long generation) {
  size_t size = 0;
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
  std::string log(size, '\0');
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
  log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
  const char* file = kernel_texts_file(kernel_name);
  std::fprintf(stderr, "the OpenCL runtime could not build %s:\n", file);
  static const std::regex place("^(.*?)[^ ]+:([0-9]+):([0-9]+): (.*)$");
  size_t start = 0;
  while (start < log.size()) {
    size_t end = log.find('\n', start);
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(start, end - start);
    std::smatch match;
    if (std::regex_match(line, match, place)) {
      const unsigned long text_line = std::strtoul(match[2].str().c_str(), nullptr, 10);
      std::fprintf(stderr, "%s%s:%lu:%s: %s\n", match[1].str().c_str(), file,
                   kernel_texts_file_line(kernel_name, generation, text_line),
                   match[3].str().c_str(), match[4].str().c_str());
    } else {
      std::fprintf(stderr, "%s\n", line.c_str());
    }
    start = end + 1;
  }
}

// The resources of one run, released in any case.
struct Run {
  cl_context context = nullptr;
  cl_command_queue queue = nullptr;
  cl_program program = nullptr;
  cl_kernel kernel = nullptr;
  cl_mem in = nullptr;
  cl_mem out = nullptr;
  Run() = default;
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;
  ~Run() {
    if (out != nullptr) clReleaseMemObject(out);
    if (in != nullptr) clReleaseMemObject(in);
    if (kernel != nullptr) clReleaseKernel(kernel);
    if (program != nullptr) clReleaseProgram(program);
    if (queue != nullptr) clReleaseCommandQueue(queue);
    if (context != nullptr) clReleaseContext(context);
  }
};

int run(cl_device_id device, const char* source, size_t length, unsigned long generation) {
  Run r;
  cl_int status = CL_SUCCESS;
  r.context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status);
  if (!succeeded(status, "clCreateContext")) return 1;
  r.queue = clCreateCommandQueue(r.context, device, 0, &status);
  if (!succeeded(status, "clCreateCommandQueue")) return 1;

  r.program = clCreateProgramWithSource(r.context, 1, &source, &length, &status);
  if (!succeeded(status, "clCreateProgramWithSource")) return 1;
  if (clBuildProgram(r.program, 1, &device, "", nullptr, nullptr) != CL_SUCCESS) {
    print_build_log(r.program, device, generation);
    return 1;
  }
  r.kernel = clCreateKernel(r.program, "scale", &status);
  if (!succeeded(status, "clCreateKernel")) return 1;

  std::vector<cl_int> values(value_count);
  std::iota(values.begin(), values.end(), -static_cast<cl_int>(value_count / 2));
  const size_t bytes = values.size() * sizeof(cl_int);
  r.in = clCreateBuffer(r.context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, bytes, values.data(),
                        &status);
  if (!succeeded(status, "clCreateBuffer")) return 1;
  r.out = clCreateBuffer(r.context, CL_MEM_WRITE_ONLY, bytes, nullptr, &status);
  if (!succeeded(status, "clCreateBuffer")) return 1;
  if (!succeeded(clSetKernelArg(r.kernel, 0, sizeof r.in, &r.in), "clSetKernelArg") ||
      !succeeded(clSetKernelArg(r.kernel, 1, sizeof r.out, &r.out), "clSetKernelArg")) {
    return 1;
  }
  const size_t global_size = values.size();
  if (!succeeded(clEnqueueNDRangeKernel(r.queue, r.kernel, 1, nullptr, &global_size, nullptr, 0,
                                        nullptr, nullptr),
                 "clEnqueueNDRangeKernel")) {
    return 1;
  }
  std::vector<cl_int> results(values.size());
  if (!succeeded(clEnqueueReadBuffer(r.queue, r.out, CL_TRUE, 0, bytes, results.data(), 0, nullptr,
                                     nullptr),
                 "clEnqueueReadBuffer") ||
      !succeeded(clFinish(r.queue), "clFinish")) {
    return 1;
  }
  std::fflush(stdout);  // after the kernel's printf, which the runtime may buffer
  // The factor is whatever the kernel's SCALE is now: values[1] is -511.
  const cl_int scale_factor = results[1] / values[1];
  for (size_t i = 0; i < values.size(); ++i) {
    if (results[i] != values[i] * scale_factor) {
      std::fprintf(stderr, "value %zu: %d scaled gave %d, expected %d\n", i,
                   static_cast<int>(values[i]), static_cast<int>(results[i]),
                   static_cast<int>(values[i] * scale_factor));
      return 1;
    }
  }
  std::printf("opencl_scale: %zu values scaled by %d on %s: ok\n", values.size(),
              static_cast<int>(scale_factor), device_name(device).c_str());
  std::fflush(stdout);
  return 0;
}

// The kernel's text as it is now, run once.
int run_current(cl_device_id device, unsigned long* generation) {
  size_t length = 0;
  const char* source = kernel_texts_text(kernel_name, &length, generation);
  return run(device, source, length, *generation);
}

// Runs the kernel again at each new generation of its text, for `seconds`.
// A text that does not build is reported and waited out; a file the live
// library can not take keeps the last good text, and the library says why.
int watch(cl_device_id device, long seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  unsigned long generation = 0;
  int status = run_current(device, &generation);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (kernel_texts_generation(kernel_name) != generation) {
      status = run_current(device, &generation);
    }
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  long watch_seconds = 0;
  if (argc == 3 && std::strcmp(argv[1], "--watch") == 0) {
    watch_seconds = std::strtol(argv[2], nullptr, 10);
  } else if (argc != 1) {
    std::fputs("usage: opencl_scale [--watch SECONDS]\n", stderr);
    return 1;
  }
  cl_platform_id platform = nullptr;
  cl_uint platforms = 0;
  cl_device_id device = nullptr;
  cl_uint devices = 0;
  if (clGetPlatformIDs(1, &platform, &platforms) != CL_SUCCESS || platforms == 0 ||
      clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 1, &device, &devices) != CL_SUCCESS ||
      devices == 0) {
    std::fputs("opencl_scale: no OpenCL platform with a device here (Debian: pocl-opencl-icd)\n",
               stderr);
    return no_device;
  }
  if (watch_seconds > 0) return watch(device, watch_seconds);
  unsigned long generation = 0;
  return run_current(device, &generation);
}
