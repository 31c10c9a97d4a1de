/* Builds kernels/big.cl, embedded as an array of strings, with the OpenCL
   runtime, which takes the array as it is, runs it on the first device and
   checks the results (write_kernel.py says what they are). Exits with 77
   without a device. */

#include <CL/cl.h>

#include <stdio.h>
#include <string.h>

/* Feeds an embedded kernel source to OpenCL, runs it over an array of integers and compares each
   result with one worked out on the host. The source stays an array of strings from start to
   finish: its element count and pointers go straight to program creation, and nothing joins them
   here. Each OpenCL object is made from the one before it, so the steps in main depend on their
   order, and the first failure ends the run with a message on stderr. */
static const char* big_cl[] = {
#include "kernels/big.cl.inc"
};

enum { value_count = 64, steps_sum = 4498500, each_count = 2100, no_device = 77 };

/* Returns nonzero on failure, so calls can be chained with || and stop at the first one that
   fails. */
static int failed(cl_int status, const char* call) {
  if (status != CL_SUCCESS) fprintf(stderr, "%s failed: OpenCL error %d\n", call, (int)status);
  return status != CL_SUCCESS;
}

int main(void) {
  /* sizeof gives the element count because big_cl is an array in this scope; through a pointer it
     would not. */
  const cl_uint strings = sizeof big_cl / sizeof big_cl[0];
  cl_platform_id platform;
  cl_device_id device;
  cl_uint platforms = 0, devices = 0, i;
  cl_int status, values[value_count], counts[2] = {0, 0};
  size_t size = value_count, bytes = 0;
  cl_context context;
  cl_command_queue queue;
  cl_program program;
  cl_kernel kernel;
  cl_mem values_buffer, counts_buffer;
  for (i = 0; i < strings; ++i) bytes += strlen(big_cl[i]);
  printf("big.cl: %u bytes in %u strings\n", (unsigned)bytes, (unsigned)strings);
  if (clGetPlatformIDs(1, &platform, &platforms) != CL_SUCCESS || platforms == 0 ||
      clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 1, &device, &devices) != CL_SUCCESS ||
      devices == 0) {
    fputs("array_project: no OpenCL platform with a device\n", stderr);
    return no_device;
  }
  context = clCreateContext(NULL, 1, &device, NULL, NULL, &status);
  if (failed(status, "clCreateContext")) return 1;
  queue = clCreateCommandQueue(context, device, 0, &status);
  if (failed(status, "clCreateCommandQueue")) return 1;
  /* With NULL for the lengths, OpenCL reads each string up to its terminating zero and treats them
     all, in order, as one source. */
  program = clCreateProgramWithSource(context, strings, big_cl, NULL, &status);
  if (failed(status, "clCreateProgramWithSource")) return 1;
  if (clBuildProgram(program, 1, &device, "", NULL, NULL) != CL_SUCCESS) {
    /* Static storage starts as zeros, so an empty log is printed if the query fails. */
    static char log[65536];
    clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, sizeof log, log, NULL);
    fprintf(stderr, "the OpenCL runtime could not build kernels/big.cl:\n%s\n", log);
    return 1;
  }
  for (i = 0; i < value_count; ++i) values[i] = (cl_int)i * 5 - 20;
  kernel = clCreateKernel(program, "big", &status);
  if (failed(status, "clCreateKernel")) return 1;
  /* The buffer takes a copy of the values, which leaves the host array free to receive the results
     later. */
  values_buffer = clCreateBuffer(context, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, sizeof values,
                                 values, &status);
  if (failed(status, "clCreateBuffer")) return 1;
  counts_buffer = clCreateBuffer(context, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, sizeof counts,
                                 counts, &status);
  if (failed(status, "clCreateBuffer")) return 1;
  /* The queue was created without out-of-order execution, so both reads follow the kernel, and
     CL_TRUE makes each wait until its data has arrived. */
  if (failed(clSetKernelArg(kernel, 0, sizeof values_buffer, &values_buffer), "clSetKernelArg") ||
      failed(clSetKernelArg(kernel, 1, sizeof counts_buffer, &counts_buffer), "clSetKernelArg") ||
      failed(clEnqueueNDRangeKernel(queue, kernel, 1, NULL, &size, NULL, 0, NULL, NULL),
             "clEnqueueNDRangeKernel") ||
      failed(clEnqueueReadBuffer(queue, values_buffer, CL_TRUE, 0, sizeof values, values, 0, NULL,
                                 NULL),
             "clEnqueueReadBuffer") ||
      failed(clEnqueueReadBuffer(queue, counts_buffer, CL_TRUE, 0, sizeof counts, counts, 0, NULL,
                                 NULL),
             "clEnqueueReadBuffer")) {
    return 1;
  }
  for (i = 0; i < value_count; ++i) {
    /* The cast keeps the arithmetic signed, as i is unsigned and the first inputs are negative:
       value 0 starts at -20 and must come back as 4498480, value 63 starts at 295 and must come
       back as 4498795. */
    if (values[i] != (cl_int)i * 5 - 20 + steps_sum) {
      fprintf(stderr, "big: value %u is %d\n", (unsigned)i, (int)values[i]);
      return 1;
    }
  }
  if (counts[0] != each_count || counts[1] != each_count) {
    fprintf(stderr, "big: %d quotes and %d backslashes, expected %d of each\n", (int)counts[0],
            (int)counts[1], each_count);
    return 1;
  }
  printf("big: %d values through 3000 macros, %d quotes and backslashes: ok\n", value_count,
         each_count);
  clReleaseMemObject(counts_buffer);
  clReleaseMemObject(values_buffer);
  clReleaseKernel(kernel);
  clReleaseProgram(program);
  clReleaseCommandQueue(queue);
  clReleaseContext(context);
  return 0;
}
