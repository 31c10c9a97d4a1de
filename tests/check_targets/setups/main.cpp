// Embeds the kernel and prints it.
#include <cstdio>

static const char kernel[] =
#include "kernel.cl.inc"
    ;

int main() { return std::fputs(kernel, stdout) < 0 ? 1 : 0; }
