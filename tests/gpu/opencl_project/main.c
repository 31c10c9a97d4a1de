/* Builds two embedded kernels with the OpenCL runtime, each found by name in
   the table `kernels`: add.cl, whose #include "offset.h" and
   #include "common/scale.h" the runtime resolves from the headers of the
   table `kernel_headers`, handed to clCompileProgram by their names, and
   count.cl, built in one step. Runs both on the first device and checks the
   results. Exits with 77 without a device. */

#include <CL/cl.h>

#include <stdio.h>
#include <stdlib.h>

#include "kernel_headers.h"
#include "kernels.h"

/* Takes two kernels through two routes to an executable program, separate compile and link for one
   and a single build for the other, then runs each on small inputs with known answers. The
   builders hand back a program, or NULL once they have reported the failure, and the runners
   return 0 for success, so main can chain them all. Every builder and runner relies on the shared
   context and device, which main must set first. main owns the finished programs and releases them
   whether or not the runs succeed. */
enum { value_count = 256, no_device = 77 };

/* Set once in main before anything is built, and only read by the other functions. */
static cl_context context;
static cl_device_id device;

/* The nonzero result for a failure lets callers join calls with || and skip the rest after the
   first error. */
static int failed(cl_int status, const char *call) {
  if (status != CL_SUCCESS) fprintf(stderr, "%s failed: OpenCL error %d\n", call, (int)status);
  return status != CL_SUCCESS;
}

static void print_log(cl_program program, const char *name) {
  static char log[65536];
  /* The buffer is static and keeps the log of an earlier call, so it is emptied in case the query
     below writes nothing. */
  log[0] = '\0';
  clGetProgramBuildInfo(program, device, CL_PROGRAM_BUILD_LOG, sizeof log, log, NULL);
  fprintf(stderr, "the OpenCL runtime could not build %s:\n%s\n", name, log);
}

/* The explicit length tells OpenCL where the text ends, so no terminating zero is relied on. The
   caller must release the program it gets. */
static cl_program from_source(const char *text, size_t length) {
  cl_int status;
  cl_program program = clCreateProgramWithSource(context, 1, &text, &length, &status);
  return failed(status, "clCreateProgramWithSource") ? NULL : program;
}

/* Fails with NULL both for a name the table lacks and for a program OpenCL refuses, each already
   reported, so callers need only test for NULL. */
static cl_program from_table(const char *name) {
  size_t length;
  const char *text = kernels_find(name, &length);
  if (text == NULL) {
    fprintf(stderr, "no %s in the table of kernels\n", name);
    return NULL;
  }
  return from_source(text, length);
}

/* add.cl compiled with the headers of the table, then linked. */
static cl_program build_add(void) {
  cl_program source = from_table("add.cl");
  cl_program headers[kernel_headers_count];
  cl_program program = NULL;
  cl_int status;
  int i, made = 0;
  for (i = 0; i < kernel_headers_count; ++i) {
    /* A failed header leaves NULL in its slot; the loop still goes on, so that every slot is set
       before the cleanup loop reads it. */
    headers[i] = from_source(kernel_headers_texts[i], kernel_headers_lengths[i]);
    if (headers[i] != NULL) ++made;
  }
  /* clCompileProgram takes the whole array of headers, so one missing header rules out the
     compile. */
  if (source != NULL && made == kernel_headers_count) {
    /* Header programs and names are matched by index: an #include of name i gets the text of
       headers[i]. Both arrays must therefore keep the table's order. */
    if (clCompileProgram(source, 1, &device, "", kernel_headers_count, headers,
                         kernel_headers_names, NULL, NULL) != CL_SUCCESS) {
      print_log(source, "kernels/add.cl");
    } else {
      /* Compiling yields only an object, and a kernel can be created only from an executable,
         hence the link even with a single input. */
      program = clLinkProgram(context, 1, &device, "", 1, &source, NULL, NULL, &status);
      if (failed(status, "clLinkProgram")) program = NULL;
    }
  }
  /* Runs on success and failure alike: the linked program is an object of its own and does not
     need its inputs kept here. */
  for (i = 0; i < kernel_headers_count; ++i) {
    if (headers[i] != NULL) clReleaseProgram(headers[i]);
  }
  if (source != NULL) clReleaseProgram(source);
  return program;
}

static cl_program build_count(void) {
  cl_program program = from_table("count.cl");
  /* On failure the log has to be read before the release, and the NULL then tells main that there
     is nothing to run or release. */
  if (program != NULL && clBuildProgram(program, 1, &device, "", NULL, NULL) != CL_SUCCESS) {
    print_log(program, "kernels/count.cl");
    clReleaseProgram(program);
    program = NULL;
  }
  return program;
}

static int run_add(cl_command_queue queue, cl_program program) {
  cl_int values[value_count];
  size_t size = value_count;
  cl_int status;
  cl_kernel kernel;
  cl_mem buffer;
  int i;
  for (i = 0; i < value_count; ++i) values[i] = i * 3 - 100;
  kernel = clCreateKernel(program, "add", &status);
  if (failed(status, "clCreateKernel")) return 1;
  /* The buffer starts as a copy of the inputs, and the blocking read below overwrites the same
     host array with the results. */
  buffer = clCreateBuffer(context, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, sizeof values, values,
                          &status);
  if (failed(status, "clCreateBuffer")) return 1;
  if (failed(clSetKernelArg(kernel, 0, sizeof buffer, &buffer), "clSetKernelArg") ||
      failed(clEnqueueNDRangeKernel(queue, kernel, 1, NULL, &size, NULL, 0, NULL, NULL),
             "clEnqueueNDRangeKernel") ||
      failed(clEnqueueReadBuffer(queue, buffer, CL_TRUE, 0, sizeof values, values, 0, NULL, NULL),
             "clEnqueueReadBuffer")) {
    return 1;
  }
  /* Released before the check, since the results are already in host memory and a mismatch returns
     early. */
  clReleaseMemObject(buffer);
  clReleaseKernel(kernel);
  /* Value 0 goes in as -100 and must come out as -100 * 3 + 7 = -293; value 255 goes in as 665 and
     must come out as 2002. */
  for (i = 0; i < value_count; ++i) {
    /* SCALE in kernels/common/scale.h, OFFSET in kernels/offset.h */
    const int expected = (i * 3 - 100) * 3 + 7;
    if (values[i] != expected) {
      fprintf(stderr, "add: value %d is %d, expected %d\n", i, (int)values[i], expected);
      return 1;
    }
  }
  printf("add: %d values scaled and offset through the two included headers: ok\n",
         value_count);
  return 0;
}

static int run_count(cl_command_queue queue, cl_program program) {
  static const char text[] = "a \"quoted\" text, counted";
  const cl_char wanted = 't';
  /* One work item for each of the 24 characters, leaving out the terminating zero, though the
     buffer made below holds all 25 bytes. */
  size_t size = sizeof text - 1;
  cl_int found = 0;
  cl_int status;
  cl_kernel kernel;
  cl_mem text_buffer, found_buffer;
  kernel = clCreateKernel(program, "count", &status);
  if (failed(status, "clCreateKernel")) return 1;
  /* The cast only satisfies the parameter type: CL_MEM_COPY_HOST_PTR copies from the constant text
     and does not write to it. */
  text_buffer = clCreateBuffer(context, CL_MEM_READ_ONLY | CL_MEM_COPY_HOST_PTR, sizeof text,
                               (void *)text, &status);
  if (failed(status, "clCreateBuffer")) return 1;
  /* Carries the zero in found to the device as the starting count. */
  found_buffer = clCreateBuffer(context, CL_MEM_READ_WRITE | CL_MEM_COPY_HOST_PTR, sizeof found,
                                &found, &status);
  if (failed(status, "clCreateBuffer")) return 1;
  /* The wanted character is passed by value with its own size, while the two buffers are passed as
     handles. */
  if (failed(clSetKernelArg(kernel, 0, sizeof text_buffer, &text_buffer), "clSetKernelArg") ||
      failed(clSetKernelArg(kernel, 1, sizeof wanted, &wanted), "clSetKernelArg") ||
      failed(clSetKernelArg(kernel, 2, sizeof found_buffer, &found_buffer), "clSetKernelArg") ||
      failed(clEnqueueNDRangeKernel(queue, kernel, 1, NULL, &size, NULL, 0, NULL, NULL),
             "clEnqueueNDRangeKernel") ||
      failed(clEnqueueReadBuffer(queue, found_buffer, CL_TRUE, 0, sizeof found, &found, 0, NULL,
                                 NULL),
             "clEnqueueReadBuffer")) {
    return 1;
  }
  fflush(stdout); /* after the kernel's printf */
  clReleaseMemObject(found_buffer);
  clReleaseMemObject(text_buffer);
  clReleaseKernel(kernel);
  /* The letter t occurs once in "quoted", twice in "text" and once in "counted". */
  if (found != 4) {
    fprintf(stderr, "count: found %d, expected 4\n", (int)found);
    return 1;
  }
  printf("count: 4 found: ok\n");
  return 0;
}

int main(void) {
  cl_platform_id platform;
  cl_uint platforms = 0, devices = 0;
  cl_command_queue queue;
  cl_program add, count;
  cl_int status;
  int result = 1;
  if (clGetPlatformIDs(1, &platform, &platforms) != CL_SUCCESS || platforms == 0 ||
      clGetDeviceIDs(platform, CL_DEVICE_TYPE_ALL, 1, &device, &devices) != CL_SUCCESS ||
      devices == 0) {
    fputs("opencl_project: no OpenCL platform with a device\n", stderr);
    return no_device;
  }
  context = clCreateContext(NULL, 1, &device, NULL, NULL, &status);
  if (failed(status, "clCreateContext")) return 1;
  queue = clCreateCommandQueue(context, device, 0, &status);
  if (failed(status, "clCreateCommandQueue")) return 1;
  /* Both builds run before either result is tested, so one run reports the errors of both kernels. */
  add = build_add();
  count = build_count();
  /* The result stays 1 unless both programs exist and both runs return 0; count is not run if add
     fails. */
  if (add != NULL && count != NULL && run_add(queue, add) == 0 && run_count(queue, count) == 0) {
    result = 0;
  }
  if (add != NULL) clReleaseProgram(add);
  if (count != NULL) clReleaseProgram(count);
  clReleaseCommandQueue(queue);
  clReleaseContext(context);
  return result;
}
