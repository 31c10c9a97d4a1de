// Embeds a kernel that does not come back as written.
#include <cstdio>

static const char kernel[] =
#include "kernels/dirty.cl.inc"
    ;

int main() { return std::fputs(kernel, stdout) < 0 ? 1 : 0; }
