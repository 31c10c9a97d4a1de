// Counts the bytes of a text that are one character.
__kernel void count(__global const char* text, char wanted, __global int* found) {
    size_t i = get_global_id(0);
    if (text[i] == wanted)
        atomic_inc(found);
    if (i == 0)
        printf("count: looking for '%c' in \"%s\"\n", wanted, "a text");
}
