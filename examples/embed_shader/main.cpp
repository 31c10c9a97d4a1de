// Prints the sky shader that the build embedded.

#include <cstdio>

namespace {

const char sky_frag[] =
#include "shaders/sky.frag.inc"
    ;

}  // namespace

int main() { return std::fputs(sky_frag, stdout) < 0 ? 1 : 0; }
