/*
 * Prints the embedded kernel from wmain, the entry point for wide-character arguments on Windows.
 */
#include <cstdio>

static const char kernel[] =
#include "kernel.cl.inc"
    ;

int wmain() { return std::fputs(kernel, stdout) < 0 ? 1 : 0; }
