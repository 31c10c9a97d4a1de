/* Included by add.cl from a folder below it, by that path. */
#define SCALE 3
#define SCALED(x) \
    ((x) * SCALE)
