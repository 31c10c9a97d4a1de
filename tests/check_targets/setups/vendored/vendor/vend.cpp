// Keeps the kernel's text private and hands out a pointer valid for the whole run.
static const char kernel[] =
#include "kernel.cl.inc"
    ;

const char* vend_kernel() { return kernel; }
