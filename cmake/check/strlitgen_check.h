/* Part of strlitgen_generate(CHECK): the strings the compiler built from
 * strlitgen's outputs, and the functions that compare each with its file.
 * This header is read by the generated source that holds the strings, which
 * is compiled as the target that embeds the files is: C89 or any later C, or
 * C++, with the target's options. */

#ifndef STRLITGEN_CHECK_H
#define STRLITGEN_CHECK_H

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

struct strlitgen_embedded {
  const char* path; /* the file, UTF-8: as it is, or below the directory `base` */
  const char* text; /* the string the compiler built from its output */
  size_t size;      /* sizeof the array less its terminating zero */
  size_t base;      /* 0, or n for the n-th directory on the command line */
};

/* The most lines of one file whose differences are printed. */
#define STRLITGEN_CHECK_MOST_LINES 20

/* Compares each string with the text its file should come back as, prints to
 * `out` the first difference of each line that differs (of up to
 * STRLITGEN_CHECK_MOST_LINES lines a file), after the first of them a line
 * with its remedy, and a line naming the files that agree, and returns 0 if
 * all agree, else 1. Paths are taken as they are. */
int strlitgen_check_files(const struct strlitgen_embedded* files, size_t count, FILE* out);

/* The strings of strlitgen_generate(ARRAY)'s form joined into one, in memory
 * from malloc, with its length without the terminating zero in *size; a null
 * pointer if memory ran out. Each string ends at its first zero byte. */
char* strlitgen_join(const char* const* pieces, size_t count, size_t* size);

/* The check program's main: the directories that the paths are relative to
 * come on the command line, so that the program's source names no folder of
 * the checkout it was made in. Prints to standard output. */
int strlitgen_check_main(int argc, char** argv, const struct strlitgen_embedded* files,
                         size_t count);

#ifdef __cplusplus
}
#endif

#endif
