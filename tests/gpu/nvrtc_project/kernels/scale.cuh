// The product, in a macro whose definition goes on over three lines: two
// continued lines, which the embedded text holds as one.
#define SCALED(value, factor) \
  ((value) * \
   (factor))
