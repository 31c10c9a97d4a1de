// Scales and offsets an array. NVRTC compiles it when the program runs: once
// from the embedded text and the headers of the table, once from these files;
// the two must give the same PTX. Each header is the text of its name, or a
// macro is missing: this file includes scale.cuh alone, which includes the other.
#include "scale.cuh"

// The element of a thread; two continued lines, so that NVRTC numbers a line
// of the embedded text below them two less than the line of this file.
#define ELEMENT(block, thread) \
  ((block) * blockDim.x + \
   (thread))

extern "C" __global__ void scale(float* values, unsigned count, float factor) {
  const unsigned i = ELEMENT(blockIdx.x, threadIdx.x);
  if (!IN_BOUNDS(i, count)) return;
  values[i] = SCALED(values[i], factor);
  // A quoted string with escapes, which the PTX holds byte for byte.
  if (i == 0) printf("scale: by %g, \"as embedded\"\t\\\n", factor);
}

// A second kernel, the same product offset; its body is where the test puts
// an error, with -DNVRTC_PROJECT_ERROR.
extern "C" __global__ void scale_offset(float* values, unsigned count, float factor,
                                        float offset) {
  const unsigned i = ELEMENT(blockIdx.x, threadIdx.x);
  if (!IN_BOUNDS(i, count)) return;
  float value = SCALED(values[i], factor);
  value += offset;
  // Values below zero become zero, those above one become one: a clamp, so
  // that a scaled value stays in the range the caller gave.
  if (value < 0.0f) {
    value = 0.0f;
  } else if (value > 1.0f) {
    value = 1.0f;
  }
  values[i] = value;
#ifdef NVRTC_PROJECT_ERROR
  // Line 40 of this file, and line 38 of the embedded text, in which each
  // continuation above joins two lines into one.
  values[i] = undeclared;
#endif
}
