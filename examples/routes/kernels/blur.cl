#define RADIUS 2
#define CLAMP(x) \
    min(max((x), 0), 255)
__kernel void blur(__global uchar* px) {
    printf("radius %d\n", RADIUS);
}
