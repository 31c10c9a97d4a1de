// Prints the kernel made at build time, included by its path.
#include <cstdio>

static const char scaled_cl[] =
#include "kernels/scaled.cl.inc"
    ;

int main() { return std::fputs(scaled_cl, stdout) < 0 ? 1 : 0; }
