// A texel and its right neighbour in one 32-bit lane (the texel in the low
// half), for the bilinear kernels: one read of two texels instead of two.
// Include after a lanes header (lanes_sse2.h, lanes_avx2.h, lanes_avx512.h).
#pragma once

#include <cstdint>

#include "game/render/raster/lane_kernels.h"

namespace {

// idx is masked; the neighbour of the last texel is texel 0 (the index
// wraps). Reading the word there would pass the texture's end, so those
// lanes read the word ending at the last texel and move it down.
template <class T>
[[gnu::always_inline]] inline typename T::I TexelPair(const LaneTexture& t, typename T::I idx) {
  const typename T::M last = T::CmpEq(idx, T::Set1(t.mask));
  const typename T::I w = T::Gather(t.texels, T::DecrementWhere(last, idx));
  if (!T::Any(last)) return w;
  const typename T::I wrapped = T::Or(T::template Srli<16>(w), T::Set1(static_cast<uint32_t>(t.texels[0]) << 16));
  return T::Select(last, wrapped, w);
}

// Stores the lanes of `pass` with fewer than N pixels left: lane by lane.
template <class T, bool kWriteDepth>
void StorePartial(uint16_t* dst, float* z, typename T::M pass, typename T::I pix, typename T::F r) {
  alignas(32) uint32_t p[T::N];
  alignas(32) float d[T::N];
  T::Store(p, pix);
  T::StoreF(d, r);
  for (uint32_t bits = T::Bits(pass); bits; bits &= bits - 1) {
    const int k = __builtin_ctz(bits);
    dst[k] = static_cast<uint16_t>(p[k]);
    if (kWriteDepth) z[k] = d[k];
  }
}

}  // namespace
