/* strlitgen_generate(CHECK): compares the string that the compiler built from
 * each embedded file with the file's text as it should come back: line ends
 * as LF, a backslash that ends a line removed with its line end, and a line
 * feed after the last line. The compiler is the judge of what the string
 * holds; nothing here predicts how strlitgen escapes.
 *
 * Built with fixed options of its own, never the target's, and as C++ where
 * a project has no C compiler: so it is C89 that is also C++. The file is
 * read and compared a buffer at a time, so a check of any size needs little
 * memory. */

#include "strlitgen_check.h"

#include <stdlib.h>
#include <string.h>

#ifdef _WIN32
#include <windows.h>
/* After windows.h, whose types it uses. */
#include <shellapi.h>
#endif

#ifdef __cplusplus
#define STRLITGEN_CAST(type, value) static_cast<type>(value)
#else
#define STRLITGEN_CAST(type, value) ((type)(value))
#endif

/* Everything is printed through these; a failed write shows in the stream's
 * error flag, which the end of the check reads. */
static void say(FILE* out, const char* text) { (void)fputs(text, out); }

static void say_char(FILE* out, char c) { (void)fputc(STRLITGEN_CAST(unsigned char, c), out); }

static void say_number(FILE* out, unsigned long number) {
  char digits[3 * sizeof number + 1];
  char* at = digits + sizeof digits - 1;
  *at = '\0';
  do {
    *--at = STRLITGEN_CAST(char, '0' + number % 10);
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

/* The paths are UTF-8, as CMake holds them. Windows opens a narrow path in
 * the ANSI code page, which cannot name every file, so there it is widened. */
static FILE* open_for_reading(const char* path) {
#ifdef _WIN32
  wchar_t* wide;
  FILE* file = NULL;
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, NULL, 0);
  if (length <= 0) return NULL;
  wide = STRLITGEN_CAST(wchar_t*, malloc(STRLITGEN_CAST(size_t, length) * sizeof *wide));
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

/* A file read a buffer at a time, with a look at the next few bytes. */
struct reader {
  FILE* file;
  size_t start; /* the unread bytes are buffer[start, end) */
  size_t end;
  int at_end; /* the file has no more to give */
  int failed; /* a read failed: a directory opens on some systems and fails here */
  unsigned char buffer[16384];
};

/* The byte `ahead` places after the next unread one (ahead < 3), or -1 after
 * the end of the file. */
static int peek(struct reader* in, size_t ahead) {
  while (in->start + ahead >= in->end && !in->at_end) {
    size_t got;
    memmove(in->buffer, in->buffer + in->start, in->end - in->start);
    in->end -= in->start;
    in->start = 0;
    got = fread(in->buffer + in->end, 1, sizeof in->buffer - in->end, in->file);
    in->end += got;
    if (got == 0) {
      in->at_end = 1;
      in->failed = ferror(in->file) != 0;
    }
  }
  return in->start + ahead < in->end ? in->buffer[in->start + ahead] : -1;
}

/* The text the string should hold, made from the file as it is read. */
struct expected_text {
  struct reader in;
  struct position next; /* of the next unread byte of the file */
  struct position last; /* of the byte made last; for an empty text, the file's end */
  int latest;           /* the byte made last, and the one before it; 0 for none */
  int before;
  int made_any;
  int done;
};

static void skip(struct expected_text* expected, size_t count, int ends_line) {
  expected->in.start += count;
  if (ends_line) {
    ++expected->next.line;
    expected->next.column = 1;
  } else {
    expected->next.column += count;
  }
}

static int make(struct expected_text* expected, char byte, char* made) {
  *made = byte;
  expected->before = expected->latest;
  expected->latest = STRLITGEN_CAST(unsigned char, byte);
  expected->last = expected->next;
  expected->made_any = 1;
  return 1;
}

/* The length of a line end (LF, or CR LF) `ahead` bytes on, else 0. */
static size_t line_end_at(struct reader* in, size_t ahead) {
  const int c = peek(in, ahead);
  if (c == '\n') return 1;
  return c == '\r' && peek(in, ahead + 1) == '\n' ? 2 : 0;
}

/* The next byte of the expected text into `made`; returns 0 at its end. */
static int next_byte(struct expected_text* expected, char* made) {
  while (!expected->done) {
    const int c = peek(&expected->in, 0);
    size_t line_end;
    if (c < 0) {
      expected->done = 1;
      return expected->in.failed ? 0 : make(expected, '\n', made);
    }
    line_end = line_end_at(&expected->in, 0);
    if (line_end > 0) {
      make(expected, '\n', made);
      skip(expected, line_end, 1);
      return 1;
    }
    if (c != '\\') break;
    if (peek(&expected->in, 1) < 0) {
      /* The last line is continued: no line feed ends the text. */
      skip(expected, 1, 0);
      if (!expected->made_any) expected->last = expected->next;
      expected->done = 1;
      return 0;
    }
    line_end = line_end_at(&expected->in, 1);
    if (line_end == 0) break;
    skip(expected, 1 + line_end, 1);
  }
  if (expected->done) return 0;
  make(expected, STRLITGEN_CAST(char, peek(&expected->in, 0)), made);
  skip(expected, 1, 0);
  return 1;
}

/* A few bytes as they would be typed: printable bytes as they are, others as
 * escapes, up to the first line feed. */
static void print_shown(FILE* out, const char* bytes, size_t count) {
  size_t i;
  for (i = 0; i < count; ++i) {
    const unsigned char c = STRLITGEN_CAST(unsigned char, bytes[i]);
    if (c == '\n') {
      say(out, "<line feed>");
      return;
    }
    if (c >= 0x20 && c < 0x7f) {
      say_char(out, bytes[i]);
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
  c = STRLITGEN_CAST(unsigned char, text[at]);
  if (c == '\n') {
    say(out, "a line feed");
  } else if (c == '\t') {
    say(out, "a tab");
  } else if (c >= 0x20 && c < 0x7f) {
    say_char(out, '\'');
    say_char(out, text[at]);
    say_char(out, '\'');
  } else {
    say(out, "the byte 0x");
    say_hex_byte(out, c);
  }
}

static void print_place(FILE* out, const char* path, struct position where) {
  say(out, path);
  say_char(out, ':');
  say_number(out, where.line);
  say_char(out, ':');
  say_number(out, where.column);
  say(out, ": the embedded text differs from the file here\n");
}

/* The expected text's bytes and the string's as ints, with their ends as a
 * value that no byte has, so that an end is compared like any byte. */
enum { end_of_text = -1 };

static int next_expected(struct expected_text* expected) {
  char made;
  return next_byte(expected, &made) ? STRLITGEN_CAST(unsigned char, made) : end_of_text;
}

static int string_at(const struct strlitgen_embedded* embedded, size_t at) {
  return at < embedded->size ? STRLITGEN_CAST(unsigned char, embedded->text[at]) : end_of_text;
}

/* The first difference of a line: where it lies in the file and in the
 * string, and the file's bytes from there to the line's end, up to four. */
struct difference {
  struct position where;
  size_t at;
  char shown[4];
  size_t count; /* 0: the file had ended */
  int before;   /* with count > 0: the file's byte before the difference, 0 for none */
};

static void start_difference(struct difference* found, const struct expected_text* expected,
                             int byte, size_t at) {
  found->where = expected->last;
  found->at = at;
  found->count = 0;
  found->before = expected->before;
  if (byte != end_of_text) found->shown[found->count++] = STRLITGEN_CAST(char, byte);
}

static void add_shown(struct difference* found, int byte) {
  if (byte != end_of_text && found->count > 0 && found->count < sizeof found->shown &&
      found->shown[found->count - 1] != '\n') {
    found->shown[found->count++] = STRLITGEN_CAST(char, byte);
  }
}

static void print_difference(FILE* out, const char* path, const struct strlitgen_embedded* embedded,
                             const struct difference* found) {
  print_place(out, path, found->where);
  if (found->count > 0) {
    /* The file's bytes from the difference to the next one that the string
     * has again. */
    size_t run = 1;
    while (run < found->count && found->at + 1 < embedded->size &&
           found->shown[run] != embedded->text[found->at + 1]) {
      ++run;
    }
    say(out, "  file has \"");
    print_shown(out, found->shown, run);
    say(out, "\" (");
    say_number(out, STRLITGEN_CAST(unsigned long, run));
    say(out, run == 1 ? " byte), string holds " : " bytes), string holds ");
  } else {
    say(out, "  file has ended, string holds ");
  }
  print_described(out, embedded->text, embedded->size, found->at);
  say(out, "\n");
}

/* How to make the string hold the file as it is written, for what most
 * likely made the first difference: a backslash the compiler read as an
 * escape, a trigraph, bytes outside ASCII that the compiler transcoded, a CR
 * that ends no line. A difference with none of these in sight is most likely
 * a file changed since the build. */
static void print_remedy(FILE* out, const struct strlitgen_embedded* embedded,
                         const struct difference* found) {
  static const char escapes[] =
      "keep its backslashes inside double-quoted strings: elsewhere the compiler reads them "
      "as escapes";
  const unsigned char first =
      STRLITGEN_CAST(unsigned char, found->count > 0 ? found->shown[0] : '\0');
  const char* remedy = NULL;
  int escape = 0;
  if (found->count == 0) {
    /* The file has ended: nothing in it to blame. */
  } else if (first == '\\') {
    escape = 1;
  } else if (found->count >= 3 && first == '?' && found->shown[1] == '?' &&
             found->shown[2] != '\0' && strchr("=(/)'<>!-", found->shown[2]) != NULL) {
    remedy = "compile the target without trigraphs (C++17, C23 or GNU C), or write no \"??\" in it";
  } else if (first >= 0x80 || string_at(embedded, found->at) >= 0x80) {
    remedy =
        "compile the target with the file's encoding as its source and execution character "
        "set";
  } else if (first == '\r') {
    remedy = "end its lines with LF or CR LF, not a lone CR";
  } else {
    /* An escape whose first byte the string holds, such as \x5c. */
    escape = found->before == '\\';
  }
  if (escape) remedy = escapes;
  if (remedy != NULL) {
    say(out, "  to embed the file as written, ");
    say(out, remedy);
  } else {
    say(out, "  if the file changed after the target was built, build the target again");
  }
  say(out, " (strlitgen's docs/check.md)\n");
}

/* Where the string may take up the file's next line again after a line that
 * differs: a start of one of the string's lines, no further on than the rest
 * of the file's line, which the compiler can shorten (an escape read as one
 * byte) but not lengthen. A few of them are followed at once. */
struct resumption {
  size_t start;
  size_t matched;
  int agrees;
  struct difference found;
};
enum { most_resumptions = 8 };

/* Reads the file's next line against each place the string may resume at.
 * Returns the index of the first that agrees with all of the line, else -1
 * with *found set to the difference of the one that agreed longest and *rest
 * to the bytes of the line from there on; *byte is the line's last. */
static int resume(struct expected_text* expected, const struct strlitgen_embedded* embedded,
                  struct resumption* places, size_t count, struct difference* found,
                  size_t* rest, int* byte) {
  size_t length = 0;
  size_t i;
  size_t best = 0;
  do {
    *byte = next_expected(expected);
    for (i = 0; i < count; ++i) {
      if (!places[i].agrees) {
        add_shown(&places[i].found, *byte);
      } else if (*byte == string_at(embedded, places[i].start + length)) {
        ++places[i].matched;
      } else {
        places[i].agrees = 0;
        start_difference(&places[i].found, expected, *byte, places[i].start + length);
      }
    }
    ++length;
  } while (*byte != '\n' && *byte != end_of_text);
  for (i = 0; i < count; ++i) {
    if (places[i].agrees) return STRLITGEN_CAST(int, i);
    if (places[i].matched > places[best].matched) best = i;
  }
  *found = places[best].found;
  *rest = length - places[best].matched;
  return -1;
}

/* Reads the rest of a line from its first difference with the string on,
 * showing its first bytes in *found. Returns the line's bytes from the
 * difference on; *byte is the last one read. */
static size_t finish_line(struct expected_text* expected, struct difference* found, int* byte) {
  size_t rest = 1;
  while (*byte != '\n' && *byte != end_of_text) {
    *byte = next_expected(expected);
    if (*byte != end_of_text) ++rest;
    add_shown(found, *byte);
  }
  return rest;
}

/* After a line that differs, which ended with `byte`, and the `reported`th
 * printed: where the string may take up the file's next line, in `places`.
 * Returns how many; 0, having said why if it is not plain, where the
 * comparison stops. */
static size_t next_places(FILE* out, const char* path, const struct strlitgen_embedded* embedded,
                          const struct difference* found, size_t rest, int byte,
                          unsigned long reported, struct resumption* places) {
  size_t count = 0;
  size_t start;
  /* Past the file's end or the string's, nothing more differs. */
  if (byte == end_of_text || found->at >= embedded->size) return 0;
  if (reported == STRLITGEN_CHECK_MOST_LINES) {
    say(out, path);
    say(out, ": the check stops after ");
    say_number(out, STRLITGEN_CHECK_MOST_LINES);
    say(out, " differing lines; the rest is not compared\n");
    return 0;
  }
  for (start = found->at; start <= found->at + rest && start <= embedded->size; ++start) {
    if (start == 0 || embedded->text[start - 1] == '\n') {
      places[count].start = start;
      places[count].matched = 0;
      places[count].agrees = 1;
      if (++count == most_resumptions) break;
    }
  }
  if (count == 0) {
    say(out, path);
    say(out, ": the string has no line that could follow this one; the rest is not compared\n");
  }
  return count;
}

/* Compares the file with its string, printing the first difference of each
 * line that differs, up to STRLITGEN_CHECK_MOST_LINES of them, and after the
 * first difference of the whole report (*advised still 0) its remedy: one
 * line, which many more would bury. After a line that differs, the
 * comparison takes up the file's next line where the string's lines agree
 * with it again. Returns the number of lines printed. */
static unsigned long compare(struct expected_text* expected,
                             const struct strlitgen_embedded* embedded, const char* path,
                             int* advised, FILE* out) {
  struct resumption places[most_resumptions];
  struct difference found;
  unsigned long reported = 0;
  size_t at = 0;
  for (;;) {
    size_t rest;
    size_t count;
    int agreeing;
    int byte = next_expected(expected);
    if (byte == string_at(embedded, at)) {
      if (byte == end_of_text) return reported;
      ++at;
      continue;
    }
    start_difference(&found, expected, byte, at);
    rest = finish_line(expected, &found, &byte);
    do {
      /* A file that cannot be read is said so, with no differences. */
      if (expected->in.failed) return reported;
      print_difference(out, path, embedded, &found);
      if (!*advised) {
        print_remedy(out, embedded, &found);
        *advised = 1;
      }
      ++reported;
      count = next_places(out, path, embedded, &found, rest, byte, reported, places);
      if (count == 0) return reported;
      agreeing = resume(expected, embedded, places, count, &found, &rest, &byte);
    } while (agreeing < 0);
    if (byte == end_of_text) return reported;
    at = places[agreeing].start + places[agreeing].matched;
  }
}

/* Returns 1 if the file agrees with its string, else 0. */
static int check_one(const struct strlitgen_embedded* embedded, const char* path, int* advised,
                     FILE* out) {
  /* Large for a stack: one at a time, and never on another thread. */
  static struct expected_text expected;
  unsigned long reported = 0;
  memset(&expected, 0, sizeof expected);
  expected.next.line = 1;
  expected.next.column = 1;
  expected.last = expected.next;
  expected.in.file = open_for_reading(path);
  if (expected.in.file != NULL) {
    reported = compare(&expected, embedded, path, advised, out);
    (void)fclose(expected.in.file); /* read only: closing loses nothing */
  }
  if (expected.in.file == NULL || expected.in.failed) {
    say(out, path);
    say(out, ": cannot be read\n");
    return 0;
  }
  return reported == 0;
}

static int check_all(const struct strlitgen_embedded* files, const char* const* paths, size_t count,
                     FILE* out) {
  size_t i;
  const char* separator = "";
  int differing = 0;
  int advised = 0;
  /* Which files agree, to name them together on the last line. */
  char* agrees = STRLITGEN_CAST(char*, calloc(count ? count : 1, 1));
  if (agrees == NULL) {
    say(out, "strlitgen check: out of memory\n");
    return 1;
  }
  for (i = 0; i < count; ++i) {
    agrees[i] = STRLITGEN_CAST(char, check_one(&files[i], paths[i], &advised, out));
    if (!agrees[i]) differing = 1;
  }
  for (i = 0; i < count; ++i) {
    if (!agrees[i]) continue;
    say(out, *separator ? separator : "checked, the embedded text agrees: ");
    say(out, paths[i]);
    separator = ", ";
  }
  if (*separator) say(out, "\n");
  free(agrees);
  /* A check whose report was lost has not passed. */
  return differing || fflush(out) != 0 || ferror(out);
}

static void free_paths(char** paths, size_t count) {
  size_t i;
  for (i = 0; i < count; ++i) free(paths[i]);
  free(STRLITGEN_CAST(void*, paths));
}

/* Each file's path: its own, or joined to the directory it is relative to.
 * Returns a null pointer if memory ran out; else free it with free_paths. */
static char** joined_paths(const struct strlitgen_embedded* files, size_t count,
                           char* const* directories) {
  size_t i;
  char** paths = STRLITGEN_CAST(char**, calloc(count ? count : 1, sizeof *paths));
  if (paths == NULL) return NULL;
  for (i = 0; i < count; ++i) {
    const char* directory = files[i].base ? directories[files[i].base - 1] : "";
    const size_t length = strlen(directory);
    const size_t slash =
        length > 0 && directory[length - 1] != '/' && directory[length - 1] != '\\' ? 1 : 0;
    const size_t name_length = strlen(files[i].path);
    char* path = STRLITGEN_CAST(char*, malloc(length + slash + name_length + 1));
    if (path == NULL) {
      free_paths(paths, i);
      return NULL;
    }
    memcpy(path, directory, length + 1);
    if (slash) path[length] = '/';
    memcpy(path + length + slash, files[i].path, name_length + 1);
    paths[i] = path;
  }
  return paths;
}

int strlitgen_check_files(const struct strlitgen_embedded* files, size_t count, FILE* out) {
  size_t i;
  int status;
  const char** paths = STRLITGEN_CAST(const char**, calloc(count ? count : 1, sizeof *paths));
  if (paths == NULL) {
    say(out, "strlitgen check: out of memory\n");
    return 1;
  }
  for (i = 0; i < count; ++i) paths[i] = files[i].path;
  status = check_all(files, paths, count, out);
  free(STRLITGEN_CAST(void*, paths));
  return status;
}

char* strlitgen_join(const char* const* pieces, size_t count, size_t* size) {
  size_t i;
  size_t at = 0;
  char* joined;
  *size = 0;
  for (i = 0; i < count; ++i) *size += strlen(pieces[i]);
  joined = STRLITGEN_CAST(char*, malloc(*size + 1));
  if (joined == NULL) {
    say(stdout, "strlitgen check: out of memory\n");
    return NULL;
  }
  for (i = 0; i < count; ++i) {
    const size_t length = strlen(pieces[i]);
    memcpy(joined + at, pieces[i], length);
    at += length;
  }
  joined[at] = '\0';
  return joined;
}

#ifdef _WIN32
/* The command line in UTF-8: the narrow arguments are in the ANSI code page,
 * which cannot name every folder. */
static char** utf8_arguments(int* argc) {
  int i;
  char** arguments;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), argc);
  if (wide == NULL) return NULL;
  arguments = STRLITGEN_CAST(char**, calloc(STRLITGEN_CAST(size_t, *argc) + 1, sizeof *arguments));
  for (i = 0; arguments != NULL && i < *argc; ++i) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, NULL, 0, NULL, NULL);
    arguments[i] =
        length > 0 ? STRLITGEN_CAST(char*, malloc(STRLITGEN_CAST(size_t, length))) : NULL;
    if (arguments[i] == NULL ||
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arguments[i], length, NULL, NULL) != length) {
      arguments = NULL; /* leaked, and the program stops */
    }
  }
  (void)LocalFree(STRLITGEN_CAST(HLOCAL, wide));
  return arguments;
}
#endif

int strlitgen_check_main(int argc, char** argv, const struct strlitgen_embedded* files,
                         size_t count) {
  size_t i;
  size_t needed = 0;
  int status = 1;
  char** paths;
#ifdef _WIN32
  argv = utf8_arguments(&argc);
  if (argv == NULL) {
    say(stdout, "strlitgen check: cannot read the command line\n");
    return 1;
  }
#endif
  for (i = 0; i < count; ++i) {
    if (files[i].base > needed) needed = files[i].base;
  }
  if (argc < 1 || STRLITGEN_CAST(size_t, argc - 1) < needed) {
    say(stdout, "strlitgen check: needs the ");
    say_number(stdout, STRLITGEN_CAST(unsigned long, needed));
    say(stdout, " directories that the files are named from, on its command line\n");
    return 1;
  }
  paths = joined_paths(files, count, argv + 1);
  if (paths == NULL) {
    say(stdout, "strlitgen check: out of memory\n");
    return 1;
  }
  status = check_all(files, STRLITGEN_CAST(const char* const*, paths), count, stdout);
  free_paths(paths, count);
  return status;
}
