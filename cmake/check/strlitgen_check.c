/* strlitgen_generate(CHECK): compares the string that the compiler built from
 * each embedded file with the file's text as it should come back: line ends
 * as LF, a backslash that ends a line removed with its line end, and a line
 * feed after the last line. The compiler is the judge of what the string
 * holds; nothing here predicts how strlitgen escapes.
 *
 * Written in C89 that is also C++, since it is compiled as the target that
 * embeds the files is: a C99 target reads trigraphs that C++17 does not. */

#include "strlitgen_check.h"

#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
#endif

/* Everything is printed through these; a failed write shows in the stream's
 * error flag, which the end of the check reads. */
static void say(FILE* out, const char* text) { (void)fputs(text, out); }

static void say_char(FILE* out, char c) { (void)fputc((unsigned char)c, out); }

static void say_number(FILE* out, unsigned long number) {
  char digits[3 * sizeof number + 1];
  char* at = digits + sizeof digits - 1;
  *at = '\0';
  do {
    *--at = (char)('0' + number % 10);
    number /= 10;
  } while (number != 0);
  say(out, at);
}

static void say_hex_byte(FILE* out, unsigned char byte) {
  static const char hex[] = "0123456789abcdef";
  say_char(out, hex[byte >> 4]);
  say_char(out, hex[byte & 0xf]);
}

/* Where in the file a byte of the expected text comes from. */
struct position {
  unsigned long line;
  unsigned long column;
};

/* The text the string should hold, and for each of its bytes its place in
 * the file. `end` is the place just after the file's last byte, for a string
 * that runs on past an empty text. */
struct expected_text {
  char* bytes;
  struct position* from;
  size_t size;
  struct position end;
};

/* The paths are UTF-8, as CMake holds them. Windows opens a narrow path in
 * the ANSI code page, which cannot name every file, so there it is widened. */
static FILE* open_for_reading(const char* path) {
#ifdef _WIN32
  wchar_t* wide;
  FILE* file = NULL;
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, NULL, 0);
  if (length <= 0) return NULL;
  wide = (wchar_t*)malloc((size_t)length * sizeof *wide);
  if (wide == NULL) return NULL;
  if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide, length) == length) {
    file = _wfopen(wide, L"rb");
  }
  free(wide);
  return file;
#else
  return fopen(path, "rb");
#endif
}

/* The whole file, or a null pointer if it cannot be read. A directory opens
 * on some systems and fails at the first read. */
static char* read_file(const char* path, size_t* size) {
  FILE* file = open_for_reading(path);
  char* content = NULL;
  size_t capacity = 0;
  int failed = 0;
  *size = 0;
  if (file == NULL) return NULL;
  for (;;) {
    size_t got;
    if (*size == capacity) {
      char* grown;
      capacity = capacity ? capacity * 2 : 4096;
      grown = (char*)realloc(content, capacity);
      if (grown == NULL) {
        failed = 1;
        break;
      }
      content = grown;
    }
    got = fread(content + *size, 1, capacity - *size, file);
    *size += got;
    if (got == 0) break;
  }
  if (failed || ferror(file)) {
    free(content);
    content = NULL;
  }
  (void)fclose(file); /* read only: closing loses nothing */
  return content;
}

static void append(struct expected_text* expected, char byte, unsigned long line,
                   unsigned long column) {
  expected->bytes[expected->size] = byte;
  expected->from[expected->size].line = line;
  expected->from[expected->size].column = column;
  ++expected->size;
}

/* Returns 0 if memory ran out. The text is never longer than the file and
 * one line feed. */
static int expected_from(const char* file, size_t size, struct expected_text* expected) {
  size_t start = 0;
  unsigned long line = 1;
  expected->size = 0;
  expected->bytes = (char*)malloc(size + 1);
  expected->from = (struct position*)malloc((size + 1) * sizeof *expected->from);
  if (expected->bytes == NULL || expected->from == NULL) return 0;
  for (;; ++line) {
    const char* found = size > start ? (const char*)memchr(file + start, '\n', size - start) : NULL;
    const int last = found == NULL;
    const size_t end = last ? size : (size_t)(found - file);
    size_t content_end = end;
    int continued;
    size_t i;
    if (!last && content_end > start && file[content_end - 1] == '\r') --content_end;
    continued = content_end > start && file[content_end - 1] == '\\';
    if (continued) --content_end;
    for (i = start; i < content_end; ++i) {
      append(expected, file[i], line, (unsigned long)(i - start + 1));
    }
    if (!continued) {
      append(expected, '\n', line, (unsigned long)(content_end - start + 1));
    }
    if (last) {
      expected->end.line = line;
      expected->end.column = (unsigned long)(size - start + 1);
      return 1;
    }
    start = end + 1;
  }
}

/* A few bytes from `at`, as they would be typed: printable bytes as they
 * are, others as escapes, up to the first line feed. */
static void print_shown(FILE* out, const char* bytes, size_t size, size_t at, size_t count) {
  size_t i;
  for (i = at; i < size && i < at + count; ++i) {
    const unsigned char c = (unsigned char)bytes[i];
    if (c == '\n') {
      say(out, "<line feed>");
      return;
    }
    if (c >= 0x20 && c < 0x7f) {
      say_char(out, (char)c);
    } else {
      say(out, "\\x");
      say_hex_byte(out, c);
    }
  }
}

static void print_described(FILE* out, const char* text, size_t size, size_t at) {
  unsigned char c;
  if (at >= size) {
    say(out, "the end of the string");
    return;
  }
  c = (unsigned char)text[at];
  if (c == '\n') {
    say(out, "a line feed");
  } else if (c == '\t') {
    say(out, "a tab");
  } else if (c >= 0x20 && c < 0x7f) {
    say_char(out, '\'');
    say_char(out, (char)c);
    say_char(out, '\'');
  } else {
    say(out, "the byte 0x");
    say_hex_byte(out, c);
  }
}

/* The bytes of the file from the difference to the next byte that the string
 * has again, at most four. */
static size_t differing_run(const struct expected_text* expected, size_t at, const char* text,
                            size_t size) {
  size_t run = 1;
  while (run < 4 && at + run < expected->size && at + 1 < size &&
         expected->bytes[at + run] != text[at + 1]) {
    ++run;
  }
  return run;
}

static void report_difference(const struct strlitgen_embedded* embedded,
                              const struct expected_text* expected, size_t at, FILE* out) {
  struct position where = expected->end;
  if (at < expected->size) {
    where = expected->from[at];
  } else if (expected->size > 0) {
    where = expected->from[expected->size - 1];
  }
  say(out, embedded->path);
  say_char(out, ':');
  say_number(out, where.line);
  say_char(out, ':');
  say_number(out, where.column);
  say(out, ": the embedded text differs from the file here\n");
  if (at < expected->size) {
    const size_t run = differing_run(expected, at, embedded->text, embedded->size);
    say(out, "  file has \"");
    print_shown(out, expected->bytes, expected->size, at, run);
    say(out, "\" (");
    say_number(out, (unsigned long)run);
    say(out, run == 1 ? " byte), string holds " : " bytes), string holds ");
  } else {
    say(out, "  file has ended, string holds ");
  }
  print_described(out, embedded->text, embedded->size, at);
  say(out, "\n");
}

/* Returns 1 if the file agrees with its string, else 0. */
static int check_one(const struct strlitgen_embedded* embedded, FILE* out) {
  struct expected_text expected;
  size_t file_size;
  size_t at = 0;
  int agrees = 0;
  char* file = read_file(embedded->path, &file_size);
  if (file == NULL) {
    say(out, embedded->path);
    say(out, ": cannot be read\n");
    return 0;
  }
  if (!expected_from(file, file_size, &expected)) {
    say(out, embedded->path);
    say(out, ": too large to check\n");
  } else {
    while (at < expected.size && at < embedded->size && expected.bytes[at] == embedded->text[at]) {
      ++at;
    }
    agrees = at == expected.size && at == embedded->size;
    if (!agrees) report_difference(embedded, &expected, at, out);
  }
  free(expected.bytes);
  free(expected.from);
  free(file);
  return agrees;
}

int strlitgen_check_files(const struct strlitgen_embedded* files, size_t count, FILE* out) {
  size_t i;
  const char* separator = "";
  int differing = 0;
  /* Which files agree, to name them together on the last line. */
  char* agrees = (char*)calloc(count ? count : 1, 1);
  if (agrees == NULL) {
    say(out, "strlitgen check: out of memory\n");
    return 1;
  }
  for (i = 0; i < count; ++i) {
    agrees[i] = (char)check_one(&files[i], out);
    if (!agrees[i]) differing = 1;
  }
  for (i = 0; i < count; ++i) {
    if (!agrees[i]) continue;
    say(out, *separator ? separator : "checked, the embedded text agrees: ");
    say(out, files[i].path);
    separator = ", ";
  }
  if (*separator) say(out, "\n");
  free(agrees);
  /* A check whose report was lost has not passed. */
  return differing || fflush(out) != 0 || ferror(out);
}
