// The product, in a macro whose definition goes on over three lines: two
// continued lines, which the embedded text holds as one. The kernel includes
// this header only, and this header the other, by its name in the table.
#include "common/bounds.cuh"

#define SCALED(value, factor) \
  ((value) * \
   (factor))
