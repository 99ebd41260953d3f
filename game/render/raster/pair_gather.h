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

// The pairs of the 2x2 blocks under idx (the texel and its right
// neighbour, the texel below and its right neighbour) without a gather,
// where the lanes can permute 32 words. A magnified texture's neighbouring
// pixels share texels: every lane's block often lies within the 32 texels
// from 15 before lane 0's (window A), or the same 32 a row down (window B)
// where the pixels cross into the next texel row, with no row wrapping.
// Then each row is one load and a permute per window. False, with nothing
// written, otherwise.
template <class T>
[[gnu::always_inline]] inline bool WindowPairs(const LaneTexture& t, typename T::I idx, typename T::I* top,
                                               typename T::I* bottom) {
  if constexpr (!T::kWordWindow) {
    return false;
  } else {
    using I = typename T::I;
    using M = typename T::M;
    const uint32_t first = T::Lane0(idx);
    // The window's start, and the row below it, with all 32 words inside the texture.
    if (first < 15 || first - 15 + t.width + 31 > t.mask) return false;
    const uint32_t start = first - 15;
    const uint16_t* const row = t.texels + start;
    const auto words = [](I rel) { return T::Or(rel, T::template Slli<16>(T::Add(rel, T::Set1(1)))); };
    // Offsets of 30 or less: the right neighbour (31 at most) is in the window too.
    const I relA = T::Sub(idx, T::Set1(start));
    const M inA = T::AtMost(relA, 30);
    if (inA == T::AllLanes()) {
      *top = T::PermuteWords(words(relA), row);
      *bottom = T::PermuteWords(words(relA), row + t.width);
      return true;
    }
    if (start + 2 * t.width + 31 > t.mask) return false;
    const I relB = T::Sub(relA, T::Set1(t.width));
    const M neither = T::MAndNot(T::AtMost(relB, 30), T::MAndNot(inA, T::AllLanes()));
    if (T::Any(neither)) return false;
    const I a = words(relA), b = words(relB);
    *top = T::Select(inA, T::PermuteWords(a, row), T::PermuteWords(b, row + t.width));
    *bottom = T::Select(inA, T::PermuteWords(a, row + t.width), T::PermuteWords(b, row + 2 * t.width));
    return true;
  }
}

// Both pairs under idx: from the texel window where kWindow and the lanes
// fit it, otherwise gathered.
template <class T, bool kWindow = true>
[[gnu::always_inline]] inline void BlockPairs(const LaneTexture& t, typename T::I idx, typename T::I* top,
                                              typename T::I* bottom) {
  if (kWindow && WindowPairs<T>(t, idx, top, bottom)) return;
  *top = TexelPair<T>(t, idx);
  *bottom = TexelPair<T>(t, T::And(T::Add(idx, T::Set1(t.width)), T::Set1(t.mask)));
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
