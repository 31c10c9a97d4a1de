// Compiled, not linked, so that it builds where there is no CUDA
// (tests/gpu/nvrtc_project runs NVRTC where there is). The declaration is
// nvrtcCreateProgram's as nvrtc.h gives it, and the table's arrays go to it
// as they are.
#include "cuda_headers.h"

typedef enum { NVRTC_SUCCESS = 0 } nvrtcResult;
typedef struct nvrtc_program* nvrtcProgram;
extern "C" nvrtcResult nvrtcCreateProgram(nvrtcProgram* prog, const char* src, const char* name,
                                          int numHeaders, const char* const* headers,
                                          const char* const* includeNames);

nvrtcResult create_program(nvrtcProgram* program, const char* source);

nvrtcResult create_program(nvrtcProgram* program, const char* source) {
  return nvrtcCreateProgram(program, source, "add.cu", cuda_headers_count, cuda_headers_texts,
                            cuda_headers_names);
}
