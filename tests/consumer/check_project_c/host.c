/*
 * Prints the embedded text; the comparison turns a failed write into status 1.
 */
#include <stdio.h>

static const char clean_cl[] =
#include "kernels/clean.cl.inc"
    ;

int main(void) { return fputs(clean_cl, stdout) < 0; }
