__kernel void copy(__global const char* in, __global char* out) {
  /* say "hi" */
  out[get_global_id(0)] = in[get_global_id(0)];
}
