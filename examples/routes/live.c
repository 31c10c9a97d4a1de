/* Prints the shader's text as the table gives it now, once for each line it
   reads, each followed by a line "--": a live build reads the file again
   when it changed, with no rebuild and no restart; any other build prints
   the text it embedded. */
#include <stdio.h>

#include "shaders.h"

int main(void) {
  char request[80];
  while (fgets(request, sizeof request, stdin) != NULL) {
    size_t length = 0;
    const char* text = shaders_text("sky.frag", &length, NULL);
    if (text == NULL || fwrite(text, 1, length, stdout) != length || puts("--") < 0 ||
        fflush(stdout) != 0)
      return 1;
  }
  return 0;
}
