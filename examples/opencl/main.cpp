// Builds the embedded kernel with the OpenCL runtime, runs it on the first
// device of the first platform, and checks that every value came back scaled.
// Exits with 77 when there is no OpenCL device, 1 on any failure.

#include <CL/cl.h>

#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

namespace {

const char scale_cl[] =
#include "kernels/scale.cl.inc"
    ;

constexpr int no_device = 77;
constexpr int scale_factor = 2;  // SCALE in kernels/scale.cl
constexpr size_t value_count = 1024;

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

void print_build_log(cl_program program, cl_device_id device) {
  size_t size = 0;
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, 0, nullptr, &size);
  std::string log(size, '\0');
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, size, log.data(), nullptr);
  std::fprintf(stderr, "the OpenCL runtime could not build kernels/scale.cl:\n%s\n", log.c_str());
  // The runtime numbers the lines of the string it was given, in which each
  // continuation has joined two of the file's lines into one.
  std::fputs(
      "(line numbers above count the embedded text's lines: add the number of lines that end\n"
      " in a backslash above the line reported to get the line of kernels/scale.cl)\n",
      stderr);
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

int run(cl_device_id device) {
  Run r;
  cl_int status = CL_SUCCESS;
  r.context = clCreateContext(nullptr, 1, &device, nullptr, nullptr, &status);
  if (!succeeded(status, "clCreateContext")) return 1;
  r.queue = clCreateCommandQueue(r.context, device, 0, &status);
  if (!succeeded(status, "clCreateCommandQueue")) return 1;

  // The length is the array's size less its closing zero byte.
  const char* source = scale_cl;
  const size_t length = sizeof scale_cl - 1;
  r.program = clCreateProgramWithSource(r.context, 1, &source, &length, &status);
  if (!succeeded(status, "clCreateProgramWithSource")) return 1;
  if (clBuildProgram(r.program, 1, &device, "", nullptr, nullptr) != CL_SUCCESS) {
    print_build_log(r.program, device);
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
  for (size_t i = 0; i < values.size(); ++i) {
    if (results[i] != values[i] * scale_factor) {
      std::fprintf(stderr, "value %zu: %d scaled gave %d, expected %d\n", i,
                   static_cast<int>(values[i]), static_cast<int>(results[i]),
                   static_cast<int>(values[i] * scale_factor));
      return 1;
    }
  }
  std::printf("opencl_scale: %zu values scaled by %d on %s: ok\n", values.size(), scale_factor,
              device_name(device).c_str());
  return 0;
}

}  // namespace

int main() {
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
  return run(device);
}
