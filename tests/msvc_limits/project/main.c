/* The size of each string with its terminating zero, as the compiler built
   it, one "name size" a line. */
#include <stdio.h>

static const char string_under[] =
#include "texts/string_under.cl.inc"
    ;
static const char string_over[] =
#include "texts/string_over.cl.inc"
    ;
static const char literal_under[] =
#include "texts/literal_under.cl.inc"
    ;
static const char literal_over[] =
#include "texts/literal_over.cl.inc"
    ;
static const char literal_continued[] =
#include "texts/literal_continued.cl.inc"
    ;
static const char literal_crlf[] =
#include "texts/literal_crlf.cl.inc"
    ;

int main(void) {
  printf("string_under %u\n", (unsigned)sizeof string_under);
  printf("string_over %u\n", (unsigned)sizeof string_over);
  printf("literal_under %u\n", (unsigned)sizeof literal_under);
  printf("literal_over %u\n", (unsigned)sizeof literal_over);
  printf("literal_continued %u\n", (unsigned)sizeof literal_continued);
  printf("literal_crlf %u\n", (unsigned)sizeof literal_crlf);
  return 0;
}
