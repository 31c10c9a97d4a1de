/* Prints kernels/big.cl as its array of strings holds it, the strings one
   after another as clCreateProgramWithSource joins them; their number on
   standard error. */
#include <stdio.h>

static const char* const big_cl[] = {
#include "kernels/big.cl.inc"
};

int main(void) {
  const size_t count = sizeof big_cl / sizeof big_cl[0];
  size_t i;
  for (i = 0; i < count; ++i) {
    if (fputs(big_cl[i], stdout) < 0) return 1;
  }
  fprintf(stderr, "%u strings\n", (unsigned)count);
  return 0;
}
