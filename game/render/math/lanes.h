// Four floats or ints side by side (the compiler's vector types): each
// lane's arithmetic is the same IEEE single-precision operation the scalar
// code does, so code written on lanes in the scalar code's order gives its
// results bit for bit, four at a time.
#pragma once

#include <cstdint>
#include <cstring>

using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

inline F4 Splat(float f) { return F4{f, f, f, f}; }

// Four consecutive floats, wherever they lie.
inline F4 Load4(const float* p) {
  F4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Bit i set when lane i of the mask (all ones or all zeros) is set.
inline uint32_t LaneBits(I4 mask) {
  I4 b = mask & I4{1, 2, 4, 8};
  b |= __builtin_shufflevector(b, b, 2, 3, 0, 1);
  b |= __builtin_shufflevector(b, b, 1, 0, 3, 2);
  return static_cast<uint32_t>(b[0]);
}
