/* A number and a two-line macro, whose continuation embedding joins into one line. */
#define OFFSET 7
#define SHIFTED(x) \
    ((x) + OFFSET)
