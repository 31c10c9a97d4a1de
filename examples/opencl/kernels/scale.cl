// Scales each value; the first work-item says by how much.
#define SCALE 2
#define SCALED(x) \
    ((x) * SCALE)
__kernel void scale(__global const int* in, __global int* out) {
    size_t i = get_global_id(0);
    if (i == 0)
        printf("kernel: scaling by %d, \"%s\"\n", SCALE, "as embedded");
    out[i] = SCALED(in[i]);
}
