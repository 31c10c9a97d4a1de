// strlitgen_table's arrays handed as they are to a function with
// nvrtcCreateProgram's signature, which stands in for NVRTC here; and its
// lookup by name.
#include <cstdio>
#include <cstring>

#include "kernel_headers.h"

namespace {
int failures = 0;
void expect(bool holds, const char* what) {
  if (!holds) {
    std::printf("failed: %s\n", what);
    ++failures;
  }
}
}  // namespace

typedef enum { NVRTC_SUCCESS = 0, NVRTC_ERROR_INVALID_INPUT = 3 } nvrtcResult;
typedef struct nvrtc_program* nvrtcProgram;

// As nvrtc.h declares it; checks what it is given.
nvrtcResult nvrtcCreateProgram(nvrtcProgram* prog, const char* src, const char* name,
                               int numHeaders, const char* const* headers,
                               const char* const* includeNames) {
  (void)prog;
  (void)src;
  (void)name;
  expect(numHeaders == 2, "two headers");
  // In the order of srcs, named below base.
  expect(std::strcmp(includeNames[0], "common/scale.h") == 0, "common/scale.h first");
  expect(std::strcmp(includeNames[1], "offset.h") == 0, "offset.h second");
  expect(std::strstr(headers[0], "#define SCALED(x)     ((x) * SCALE)\n") != nullptr,
         "scale.h's text, its continuation joined");
  expect(std::strstr(headers[1], "#define OFFSET 7\n") != nullptr, "offset.h's text");
  return NVRTC_SUCCESS;
}

int main() {
  nvrtcProgram program = nullptr;
  nvrtcCreateProgram(&program, "#include \"offset.h\"\n", "add.cu", kernel_headers_count,
                     kernel_headers_texts, kernel_headers_names);
  std::size_t length = 0;
  const char* text = kernel_headers_find("offset.h", &length);
  expect(text == kernel_headers_texts[1] && length == std::strlen(text) &&
             length == kernel_headers_lengths[1],
         "offset.h found, with its length");
  expect(kernel_headers_find("scale.h", nullptr) == nullptr, "no scale.h outside common/");
  return failures == 0 ? 0 : 1;
}
