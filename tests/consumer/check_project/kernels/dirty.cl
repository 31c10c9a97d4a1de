__kernel void count(__global const char* s, __global int* n) {
    int lines = 0;
    for (int i = 0; s[i]; ++i) lines += s[i] == '\n';
    *n = lines;  /* \x41 */
}
