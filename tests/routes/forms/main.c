/* The table's arrays, in the order of the files, and its lookup by the names
   a kernel's #include gives them; a kernel in the string form and one in the
   array form, compiled. Prints what differs. */
#include <stdio.h>
#include <string.h>

#include "kernel_headers.h"

static const char long_cl[] =
#include "kernels/long.cl.inc"
    ;

static const char* const wide_cl[] = {
#include "kernels/wide.cl.inc"
};

static int failures = 0;

static void expect(int holds, const char* what) {
  if (!holds) {
    printf("failed: %s\n", what);
    ++failures;
  }
}

int main(void) {
  /* The continuation joined, the quoted escape kept, a line feed at the end. */
  static const char offset[] = "#define OFFSET 7\n#define SHIFTED(x)     ((x) + OFFSET)\n\n";
  static const char scale[] = "#define SCALE 3\n#define SCALE_NAME \"scale\\n\"\n\n";
  size_t length = 0;
  const char* found;
  expect(kernel_headers_count == 2, "two texts");
  expect(strcmp(kernel_headers_names[0], "offset.h") == 0, "offset.h first");
  expect(strcmp(kernel_headers_names[1], "common/scale.h") == 0, "common/scale.h second");
  expect(strcmp(kernel_headers_texts[0], offset) == 0, "offset.h's text");
  expect(strcmp(kernel_headers_texts[1], scale) == 0, "common/scale.h's text");
  expect(kernel_headers_lengths[0] == sizeof offset - 1 &&
             kernel_headers_lengths[1] == sizeof scale - 1,
         "the lengths");
  found = kernel_headers_find("common/scale.h", &length);
  expect(found == kernel_headers_texts[1] && length == sizeof scale - 1,
         "common/scale.h found by name, with its length");
  expect(kernel_headers_find("offset.h", NULL) == kernel_headers_texts[0], "offset.h found");
  expect(kernel_headers_find("scale.h", &length) == NULL, "no scale.h outside common/");
  /* Their checks compare the whole texts. */
  expect(strncmp(long_cl, "/* A kernel in the string form", 30) == 0, "long.cl's start");
  expect(strncmp(wide_cl[0], "/* A kernel in the array form", 29) == 0, "wide.cl's start");
  return failures == 0 ? 0 : 1;
}
