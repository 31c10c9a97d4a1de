// Prints the sky shader that the build embedded.

#include <cstdio>

static const char sky_frag[] =
#include "sky.frag.inc"
    ;

int main() { return std::fputs(sky_frag, stdout) < 0 ? 1 : 0; }
