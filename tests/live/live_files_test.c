/* The live library on a file that is rewritten while the program runs: in
 * place, through a rename, emptied, deleted, and with lines that a rebuild
 * would embed otherwise. Each step checks the text, its generation, its line
 * map and the error. What the library writes to standard error goes to a
 * file in the work folder, which is checked at the end: each new error once.
 *
 * Usage: live_files_test WORK-FOLDER */

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "strlitgen_live.h"

static char path[4096];
static char temporary[4096];
static int failures = 0;

static const char embedded[] = "E\n";
static const unsigned long embedded_joined[] = {0, 1};

static const char* paths[1];
static const char* const texts[1] = {embedded};
static const size_t lengths[1] = {sizeof embedded - 1};
static const unsigned long* const joined[1] = {embedded_joined};
static struct strlitgen_live_table table = {1, paths, texts, lengths, joined, NULL};

static void fail(int line, const char* what) {
  fprintf(stdout, "live_files_test.c:%d: %s\n", line, what);
  ++failures;
}

static void write_file(const char* name, const char* bytes) {
  FILE* out = fopen(name, "wb");
  if (out == NULL || fwrite(bytes, 1, strlen(bytes), out) != strlen(bytes) || fclose(out) != 0) {
    fprintf(stdout, "can not write %s\n", name);
    exit(2);
  }
}

/* Through a new file renamed into place, as many editors save. */
static void replace_file(const char* bytes) {
  write_file(temporary, bytes);
#ifdef _WIN32
  remove(path);
#endif
  if (rename(temporary, path) != 0) {
    fprintf(stdout, "can not rename to %s\n", path);
    exit(2);
  }
}

/* The text now is `text` of generation `generation`, and the error ends in
 * `error` after "PATH" (null: no error). Looked up twice, as a program
 * would, which must change nothing and report an error once. */
static const char* expect(int line, const char* text, unsigned long generation, const char* error) {
  int round;
  const char* got = NULL;
  for (round = 0; round < 2; ++round) {
    size_t length = 0;
    unsigned long got_generation = 0;
    const char* got_error;
    got = strlitgen_live_text(&table, 0, &length, &got_generation);
    if (got == NULL || length != strlen(text) || memcmp(got, text, length) != 0 || got[length] != '\0') {
      fail(line, "text");
      fprintf(stdout, "  got: %.*s\n", got == NULL ? 0 : (int)length, got == NULL ? "" : got);
    }
    if (got_generation != generation || strlitgen_live_generation(&table, 0) != generation) {
      fail(line, "generation");
      fprintf(stdout, "  got: %lu\n", got_generation);
    }
    got_error = strlitgen_live_error(&table, 0);
    if (error == NULL ? got_error != NULL
                      : got_error == NULL || strncmp(got_error, path, strlen(path)) != 0 ||
                            strcmp(got_error + strlen(path), error) != 0) {
      fail(line, "error");
      fprintf(stdout, "  got: %s\n", got_error == NULL ? "(none)" : got_error);
    }
  }
  return got;
}

static void expect_map(int line, unsigned long generation, const unsigned long* map, size_t size) {
  const unsigned long* got = strlitgen_live_joined(&table, 0, generation);
  if (map == NULL ? got != NULL : got == NULL || memcmp(got, map, size) != 0) fail(line, "line map");
}

int main(int argc, char** argv) {
  static const unsigned long two_lines[] = {1, 0, 2};
  static const unsigned long first[] = {0, 2};
  const char* old_text;
  char log_path[4096];
  char log[4096];
  FILE* log_file;
  size_t log_size;
  static char expected_log[5 * 4096 + 1024];
  if (argc != 2) {
    fputs("Usage: live_files_test WORK-FOLDER\n", stdout);
    return 2;
  }
  sprintf(path, "%s/k.cl", argv[1]);
  sprintf(temporary, "%s/k.cl.new", argv[1]);
  sprintf(log_path, "%s/stderr.txt", argv[1]);
  paths[0] = path;
  remove(path);
  if (freopen(log_path, "w", stderr) == NULL) return 2;

  /* No file yet: the embedded text. */
  expect(__LINE__, "E\n", 1, ": missing");
  expect_map(__LINE__, 1, embedded_joined, sizeof embedded_joined);
  expect_map(__LINE__, 2, NULL, 0);

  write_file(path, "one\n");
  old_text = expect(__LINE__, "one\n\n", 2, NULL);
  /* The same bytes again: the same generation. */
  write_file(path, "one\n");
  expect(__LINE__, "one\n\n", 2, NULL);

  /* In place, with a joined line. */
  write_file(path, "two\\\nlines\n");
  expect(__LINE__, "twolines\n\n", 3, NULL);
  expect_map(__LINE__, 3, two_lines, sizeof two_lines);
  expect_map(__LINE__, 2, first, sizeof first);

  replace_file("three\n");
  expect(__LINE__, "three\n\n", 4, NULL);

  /* Failures keep the last good text. */
  write_file(path, "");
  expect(__LINE__, "three\n\n", 4, ": empty");
  write_file(path, "a\rb\n");
  expect(__LINE__, "three\n\n", 4,
         ":1: a carriage return that does not end the line, which compilers read as a line end");
  /* Other bytes with the same problem: no new message. */
  write_file(path, "a\rbc\n");
  expect(__LINE__, "three\n\n", 4,
         ":1: a carriage return that does not end the line, which compilers read as a line end");
  replace_file("ok\nx\\ty\n");
  expect(__LINE__, "three\n\n", 4,
         ":2: a backslash outside double quotes that does not end the line, which compilers read as an escape");
  remove(path);
  expect(__LINE__, "three\n\n", 4, ": missing");

  /* Back: the error is gone, and old texts stay where they were. */
  write_file(path, "four\n");
  expect(__LINE__, "four\n\n", 5, NULL);
  if (strcmp(old_text, "one\n\n") != 0) fail(__LINE__, "an old text changed");

  /* Looked at again only once the interval has passed. */
  strlitgen_live_check_every(60000);
  write_file(path, "fifth\n");
  expect(__LINE__, "four\n\n", 5, NULL);
  strlitgen_live_check_every(0);
  expect(__LINE__, "fifth\n\n", 6, NULL);

  /* An unknown index or generation. */
  if (strlitgen_live_text(&table, 1, NULL, NULL) != NULL || strlitgen_live_generation(&table, 1) != 0) {
    fail(__LINE__, "index past the table");
  }
  expect_map(__LINE__, 7, NULL, 0);
  expect_map(__LINE__, 0, NULL, 0);

  fflush(stderr);
  /* Text mode: a Windows build writes its messages with CR LF. */
  log_file = fopen(log_path, "r");
  log_size = log_file == NULL ? 0 : fread(log, 1, sizeof log - 1, log_file);
  log[log_size] = '\0';
  snprintf(expected_log, sizeof expected_log,
          "strlitgen: live: %s: missing\n"
          "strlitgen: live: %s: empty\n"
          "strlitgen: live: %s:1: a carriage return that does not end the line, which compilers read as a "
          "line end\n"
          "strlitgen: live: %s:2: a backslash outside double quotes that does not end the line, which "
          "compilers read as an escape\n"
          "strlitgen: live: %s: missing\n",
          path, path, path, path, path);
  if (strcmp(log, expected_log) != 0) {
    fail(__LINE__, "standard error");
    fprintf(stdout, "  got:\n%s", log);
  }
  if (failures == 0) puts("live_files_test: all passed");
  return failures == 0 ? 0 : 1;
}
