/*
 * Prints the embedded text and exits with 1 when the write fails.
 */
#include <cstdio>

static const char text[] =
#include "text.txt.inc"
    ;

int main() { return std::fputs(text, stdout) < 0 ? 1 : 0; }
