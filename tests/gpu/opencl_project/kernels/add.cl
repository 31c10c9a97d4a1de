#include "offset.h"
#include "common/scale.h"
__kernel void add(__global int* values) {
    size_t i = get_global_id(0);
    values[i] = SHIFTED(SCALED(values[i]));
}
