// Defines two embedded texts for other files to link to; without the extern declarations, C++
// would keep const arrays internal.
extern const char clean_cl[];
const char clean_cl[] =
#include "kernels/clean.cl.inc"
    ;

extern const char dirty_cl[];
const char dirty_cl[] =
#include "kernels/dirty.cl.inc"
    ;
