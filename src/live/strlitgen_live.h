/* strlitgen's live library: the texts of a table read again from their files
 * while the program runs. A table's source, compiled with STRLITGEN_LIVE,
 * calls it; docs/live.md is the reference. C89, and C++. */
#ifndef STRLITGEN_LIVE_H
#define STRLITGEN_LIVE_H

#include <stddef.h> /* NOLINT(modernize-deprecated-headers): a C header */

#ifdef __cplusplus
extern "C" {
#endif

/* One per table, static in the table's source, with a null state at start. */
struct strlitgen_live_table {
  size_t count;
  const char* const* paths;            /* absolute, in UTF-8, as the build named them */
  const char* const* texts;            /* the embedded texts: generation 1 */
  const size_t* lengths;
  const unsigned long* const* joined;  /* the embedded texts' line maps */
  void* state;                         /* the library's; made on first use */
};

/* The text of file `index` now: the file's text once a good one has been
 * read, else the embedded one. The file is looked at (one stat) at most once
 * per strlitgen_live_check_every() interval, and read only when that shows a
 * change. *length and *generation are set unless null. The pointer stays
 * valid until the program ends. */
const char* strlitgen_live_text(struct strlitgen_live_table* table, size_t index, size_t* length,
                                unsigned long* generation);
/* The generation that strlitgen_live_text would give now: 1 for the embedded
 * text, one more for each new text. */
unsigned long strlitgen_live_generation(struct strlitgen_live_table* table, size_t index);
/* The line map of that generation's text: the file lines that end joined to
 * the next, ascending, then 0, then the number of the text's lines. Null for
 * a generation that has not been. Valid until the program ends. */
const unsigned long* strlitgen_live_joined(struct strlitgen_live_table* table, size_t index,
                                           unsigned long generation);
/* The last problem with the file, or null when its last look found none.
 * Valid until the program ends. */
const char* strlitgen_live_error(struct strlitgen_live_table* table, size_t index);
/* Look at each file at most once every `milliseconds` (0, the default: at
 * every strlitgen_live_text and strlitgen_live_generation). */
void strlitgen_live_check_every(unsigned long milliseconds);

#ifdef __cplusplus
}
#endif

#endif
