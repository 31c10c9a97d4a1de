__kernel void fill(__global char* s) {
    s[0] = '\t';
}
