// The strings that README.md's strlitgen_generate() call embeds, printed.

#include <cstdio>

// Each include supplies the initializer, so the array's size follows from the text.
static const char sky_frag[] =
#include "shaders/sky.frag.inc"
;

static const char blur_cl[] =
#include "kernels/blur.cl.inc"
;

static const char count_cl[] =
#include "kernels/count.cl.inc"
;

// The first fputs that fails skips the later ones and makes the exit code 1.
int main() {
  return std::fputs(sky_frag, stdout) < 0 || std::fputs(blur_cl, stdout) < 0 ||
                 std::fputs(count_cl, stdout) < 0
             ? 1
             : 0;
}
