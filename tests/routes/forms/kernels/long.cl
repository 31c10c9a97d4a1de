/* A kernel in the string form; tests/routes/run makes it 70 KiB, over
   MSVC's limit on a string, which the build warns about. */
__kernel void fill(__global char* out) {
    printf("long \"%s\"\n", "kernel");
}
