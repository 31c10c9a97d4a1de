#version 450
// Scales each value of the buffer in place and adds one.
#define SCALED(x) \
    ((x) * 3u)
layout(local_size_x = 64) in;
layout(std430, binding = 0) buffer Values {
    uint values[];
};
void main() {
    uint i = gl_GlobalInvocationID.x;
    if (i < uint(values.length()))
        values[i] = SCALED(values[i]) + 1u;
}
