/* Returns a pointer to embedded text in static storage, valid for the whole run. */
static const char text[] =
#include "text.txt.inc"
    ;

const char* vendored_text(void) { return text; }
