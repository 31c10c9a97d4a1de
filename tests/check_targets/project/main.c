/* Embeds a long kernel and prints its length. */
#include <stdio.h>

/* Longer than C's 4,095 bytes for a string: this file says it knows. */
#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Woverlength-strings"
#endif
static const char kernel[] =
#include "kernels/long.cl.inc"
    ;

int main(void) { return printf("%lu\n", (unsigned long)(sizeof kernel - 1)) < 0; }
