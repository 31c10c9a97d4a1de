/* Part of strlitgen_generate(CHECK): the strings the compiler built from
 * strlitgen's outputs, and the function that compares each with its file.
 * C89, and C++ too: the check program is compiled in the language of the
 * target that embeds the files, with its standard and options. */

#ifndef STRLITGEN_CHECK_H
#define STRLITGEN_CHECK_H

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

struct strlitgen_embedded {
  const char* path; /* the file, as strlitgen_generate() resolved it */
  const char* text; /* the string the compiler built from its output */
  size_t size;      /* sizeof the array less its terminating zero */
};

/* Compares each string with the text its file should come back as, prints a
 * line for each file that differs and one naming the files that agree to
 * `out`, and returns 0 if all agree, else 1. */
int strlitgen_check_files(const struct strlitgen_embedded* files, size_t count, FILE* out);

#ifdef __cplusplus
}
#endif

#endif
