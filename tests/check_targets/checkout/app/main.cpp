// Prints what it embeds.
#include <cstdio>

static const char sky[] =
#include "shaders/sky.frag.inc"
    ;
static const char noise[] =
#include "noise.glsl.inc"
    ;
static const char version[] =
#include "version.txt.inc"
    ;

// printf returns a negative number when the output fails, which becomes status 1.
int main() { return std::printf("%s%s%s", sky, noise, version) < 0 ? 1 : 0; }
