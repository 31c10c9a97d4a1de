/* What a program sees through a table's lookups, for tests/live_table_test.py:
 * for each name on the command line, its text, generation, file, error and
 * line map. The table is `shaders`; its source is compiled with
 * STRLITGEN_LIVE, or not, by the test. */
#include <stdio.h>

#include "shaders.h"

int main(int argc, char** argv) {
  int i;
  printf("live %d\n", shaders_is_live());
  for (i = 1; i < argc; ++i) {
    const char* name = argv[i];
    size_t length = 0;
    unsigned long generation = 0;
    unsigned long line;
    const char* text = shaders_text(name, &length, &generation);
    const char* error = shaders_error(name);
    if (text == NULL) {
      printf("%s: none, generation %lu\n", name, shaders_generation(name));
      continue;
    }
    printf("%s: generation %lu, %lu bytes, file %s, error %s\n", name, generation, (unsigned long)length,
           shaders_file(name), error == NULL ? "none" : error);
    fwrite(text, 1, length, stdout);
    /* Where each line of the text begins in the file, as a compiler's
     * message about line `line` of the text would be turned into the file's. */
    printf("file lines:");
    for (line = 1; shaders_file_line(name, generation, line) != 0; ++line) {
      printf(" %lu", shaders_file_line(name, generation, line));
    }
    printf("\n");
  }
  return 0;
}
