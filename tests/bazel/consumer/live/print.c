/* Prints whether the table is live, the file it names and the text, once at
 * the start and again at each line on standard input, until its end: the
 * text of the moment, with no restart. */
#include <stdio.h>

#include "greetings.h"

int main(void) {
  char line[16];
  do {
    const char* text = greetings_text("greeting.txt", NULL, NULL);
    const char* problem = greetings_error("greeting.txt");
    if (problem != NULL) fprintf(stderr, "%s\n", problem);
    printf("%d %s %s", greetings_is_live(), greetings_file("greeting.txt"), text);
    fflush(stdout);
  } while (fgets(line, sizeof line, stdin) != NULL);
  return 0;
}
