// Prints the kernel and the shader that the build embedded. The same source
// builds with CMake, Meson, Bazel and Make: each names the outputs by the
// files' paths below this folder.

#include <cstdio>

static const char blur_cl[] =
#include "kernels/blur.cl.inc"
    ;

static const char sky_frag[] =
#include "shaders/sky.frag.inc"
    ;

int main() { return std::fputs(blur_cl, stdout) < 0 || std::fputs(sky_frag, stdout) < 0 ? 1 : 0; }
