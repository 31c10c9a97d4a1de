/* README.md's first example: the declaration it shows, and the length it
   gives, for its blur.cl. */

static const char blur_source[] =
#include "blur.cl.inc"
;
/* sizeof blur_source - 1 is the string's length, the length to pass on:
   blur.cl's 140 bytes, less the backslash and line end of line 2, plus the
   last line feed: 139 */

int main(void) { return sizeof blur_source - 1 == 139 ? 0 : 1; }
