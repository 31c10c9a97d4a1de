/*
 * Prints its own embedded text and exits with 1 if the write fails.
 */
#include <stdio.h>

static const char text[] =
#include "text.txt.inc"
    ;

int main(void) { return fputs(text, stdout) < 0; }
