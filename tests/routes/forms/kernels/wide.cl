/* A kernel in the array form, which no limit of MSVC's stops;
   tests/routes/run makes it 70 KiB. */
__kernel void copy(__global const char* in, __global char* out) {
    printf("wide \"%s\"\n", "kernel");
}
