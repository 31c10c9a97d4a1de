// Counts the lines.
__kernel void lines(__global const char* text, __global uint* total) {
  if (text[get_global_id(0)] == '\n') atomic_inc(total);
}
