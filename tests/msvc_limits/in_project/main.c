/*
 * Embeds one text and prints its size, terminating zero included.
 */
#include <stdio.h>

static const char text[] =
#include "texts/literal_over.cl.inc"
;

int main(void) { return printf("%u\n", (unsigned)sizeof text) < 0; }
