// Counts the bytes equal to a given one.
__kernel void count(__global const uchar* data, uchar byte, __global uint* total) {
  if (data[get_global_id(0)] == byte) atomic_inc(total);
}
