/* The number of strings in each array, one "name count" a line. */
#include <stdio.h>

static const char* string_over[] = {
#include "texts/string_over.cl.inc"
};
static const char* literal_over[] = {
#include "texts/literal_over.cl.inc"
};
static const char* literal_crlf[] = {
#include "texts/literal_crlf.cl.inc"
};

int main(void) {
  printf("string_over %u\n", (unsigned)(sizeof string_over / sizeof string_over[0]));
  printf("literal_over %u\n", (unsigned)(sizeof literal_over / sizeof literal_over[0]));
  printf("literal_crlf %u\n", (unsigned)(sizeof literal_crlf / sizeof literal_crlf[0]));
  return 0;
}
