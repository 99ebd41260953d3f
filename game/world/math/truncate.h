// Float to int truncation that damaged coordinates cannot turn into
// undefined behaviour.
#pragma once

// Truncation towards zero that never overflows: NaN gives 0 and values are
// held to +-500000 (damaged coordinates must not reach the fillers as UB).
// As TruncPixel, held to the int range the texel arithmetic can carry.
// Inline: the fillers call it twice per 32 pixels.
inline int TruncClamp(float v, int limit) {
  if (!(v == v)) return 0;
  if (v > static_cast<float>(limit)) return limit;
  if (v < -static_cast<float>(limit)) return -limit;
  return static_cast<int>(v);
}
inline int TruncPixel(float v) { return TruncClamp(v, 500000); }
