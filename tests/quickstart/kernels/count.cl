// Counts the places where a text holds a character.
__kernel void count(__global const char* text, char wanted, __global int* found) {
    size_t i = get_global_id(0);
    if (text[i] == wanted) {
        atomic_inc(found);
    }
}
