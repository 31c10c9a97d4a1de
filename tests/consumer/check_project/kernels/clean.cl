// Quoted strings keep their escapes; a continuation joins lines.
#define LOG(x) \
    printf("x=%d\n\t\"%s\"\\", (x), "q")
__kernel void k(void) { LOG(1); }
