// Compares the input with the embedded kernel.
#include <cstddef>
#include <cstdint>
#include <cstring>

static const char kernel[] =
#include "kernel.cl.inc"
    ;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  volatile bool same = size == sizeof kernel - 1 && std::memcmp(data, kernel, size) == 0;
  static_cast<void>(same);
  return 0;
}
