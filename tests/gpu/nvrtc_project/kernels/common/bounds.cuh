// Included from a subfolder, by its path relative to kernels/.
#define IN_BOUNDS(index, count) ((index) < (count))
