// The bilinear members' pixel loop, N pixels at once (N from the lanes
// type T: lanes_sse2.h, lanes_avx2.h, lanes_avx512.h). Every pixel comes out exactly as the
// plain loop in fill_textured.cpp draws it; the exact span test holds each
// build to the slow reference.
//
// The filter is done in two passes, each one pmaddwd (two signed 16-bit
// products summed per lane): across, a texel pair (left, right) weighted
// (1024 - fu, fu) gives a row sum below 2^16; down, the two row sums
// weighted (1024 - fv, fv) give the same sum of four products the plain
// loop forms, so the shifts truncate alike.
#pragma once

#include <cstdint>

#include "game/render/raster/lane_kernels.h"
#include "game/render/raster/pair_gather.h"

namespace {

// (The helpers are forced inline: a call would pass every vector through
// memory and cost more than the helper itself.)

// The weighted sum of the 2x2 block of one channel, in each lane. p1 and p2
// hold the channel of (texel, right) and (below, below right); w1 and w2
// the across and down weight pairs.
template <class T>
[[gnu::always_inline]] inline typename T::I Filter(typename T::I p1, typename T::I p2, typename T::I w1,
                                                   typename T::I w2) {
  return T::Madd(T::LowHigh(T::Madd(p1, w1), T::Madd(p2, w1)), w2);
}

// (1024 - f, f) in the halves of each lane; f is the 10-bit fraction.
template <class T, int kOne>
[[gnu::always_inline]] inline typename T::I WeightPair(typename T::I f) {
  return T::Or(T::Sub(T::Set1(kOne), f), T::template Slli<16>(f));
}

// The three channels of the filtered colour, each shifted down by kShift.
template <class T, int kShift, int kOne>
[[gnu::always_inline]] inline typename T::I FilteredColour(typename T::I p1, typename T::I p2, typename T::I fu,
                                                           typename T::I fv) {
  using I = typename T::I;
  const I wu = WeightPair<T, kOne>(fu), wv = WeightPair<T, kOne>(fv);
  const I five = T::Set1(0x001F001F), six = T::Set1(0x003F003F);
  const I blue = Filter<T>(T::And(p1, five), T::And(p2, five), wu, wv);
  const I red = Filter<T>(T::template Srli16<11>(p1), T::template Srli16<11>(p2), wu, wv);
  // Green's row sums reach 63 * 1024, past a signed half: both are taken
  // less 32768 (flipping the top bit of each half) before the pass down,
  // which takes 32768 * kOne off the sum. Added back after the shift, where
  // it is exact: a whole multiple of 2^kShift.
  const I rows = T::Xor(T::LowHigh(T::Madd(T::And(T::template Srli16<5>(p1), six), wu),
                                   T::Madd(T::And(T::template Srli16<5>(p2), six), wu)),
                        T::Set1(0x80008000u));
  constexpr uint32_t kGreenBack = 32768u * kOne >> kShift;
  const I green = T::Add(T::template Srai<kShift>(T::Madd(rows, wv)), T::Set1(kGreenBack));
  return T::Or(T::Or(T::template Slli<11>(T::template Srai<kShift>(red)), T::template Slli<5>(green)),
               T::template Srai<kShift>(blue));
}

// ((I >> 8) & 0xFFE0) | ((I >> 14) << 11) | (I >> 14), arithmetic shifts.
template <class T>
[[gnu::always_inline]] inline typename T::I LightOf(typename T::I I) {
  const typename T::I i14 = T::template Srai<14>(I);
  return T::Or(T::Or(T::And(T::template Srai<8>(I), T::Set1(0xFFE0)), T::template Slli<11>(i14)), i14);
}

// The next n reciprocal depths, one add after another. The chain of adds
// is the one serial part of the loop; stepping it here, beside the previous
// group's filtering, lets the two overlap.
template <class T>
[[gnu::always_inline]] inline typename T::F NextDepths(float* r, float dr, int n) {
  alignas(32) float rs[T::N] = {};
  if (n == T::N) {
#pragma GCC unroll 16
    for (int k = 0; k < T::N; ++k, *r += dr) rs[k] = *r;
  } else {
    for (int k = 0; k < n; ++k, *r += dr) rs[k] = *r;
  }
  return T::LoadF(rs);
}

// Runs a block's pixels N at a time: steps the texel position, the
// intensity and the reciprocal depth, tests depth with Shade::Test(old z,
// r), and where any pixel passes, colours them with Shade::Colour and
// writes colour and depth. Returns r stepped past the block.
template <class T, class Shade>
float BlockLanes(const SpanBlock& b, const LaneTexture& t) {
  using I = typename T::I;
  using F = typename T::F;
  constexpr int N = T::N;
  // Copies: the pixel stores could alias the structures as far as the
  // compiler knows, and would make it reload them every group.
  uint16_t* const dst = b.dst;
  float* const z = b.z;
  const int count = b.count, log2w = t.log2w;
  const float dr = b.dr;
  const LaneTexture tex = t;
  I u = T::Ramp(b.u, b.su), v = T::Ramp(b.v, b.sv), light = T::Ramp(b.I, b.dI);
  const I du = T::Set1(b.su * N), dv = T::Set1(b.sv * N), dI = T::Set1(b.dI * N);
  // The row part of the index: v << W with its low W + 10 bits cleared.
  const I rowMask = T::Set1(~((1u << (log2w + 10)) - 1u));
  const I texMask = T::Set1(t.mask);
  float next = b.r;
  for (int i = 0; i < count; i += N, u = T::Add(u, du), v = T::Add(v, dv), light = T::Add(light, dI)) {
    const int n = count - i < N ? count - i : N;
    const F r = NextDepths<T>(&next, dr, n);
    const F old = n == N ? T::LoadF(z + i) : T::LoadFirstF(z + i, n);
    typename T::M pass = Shade::template Test<T>(old, r);
    if (n < N) pass = T::MAnd(pass, T::LaneMask(n));
    if (!T::Any(pass)) continue;  // hidden behind what is drawn: no texel read
    const I idx = T::And(T::template Srli<10>(T::Add(T::And(T::Sll(v, log2w), rowMask), u)), texMask);
    const I pix = Shade::template Colour<T>(tex, idx, u, v, light, dst + i, n);
    if (n == N || T::kMaskedTail) {
      T::Store16(dst + i, pass, pix);
      T::StoreF(z + i, pass, r, old);
    } else {
      StorePartial<T, true>(dst + i, z + i, pass, pix, r);
    }
  }
  return next;
}

// The bilinear members: strictly nearer than the z-buffer; the filtered
// texel at full weight, or at half weight plus the light (the ground).
// kWindow: try the texel window first (WindowPairs), for blocks whose
// neighbouring pixels lie close in the texture.
template <bool kLit, bool kWindow>
struct BilinearShade {
  template <class T>
  static typename T::M Test(typename T::F old, typename T::F r) {
    return T::CmpLt(old, r);
  }
  template <class T>
  static typename T::I Colour(const LaneTexture& t, typename T::I idx, typename T::I u, typename T::I v,
                              typename T::I light, const uint16_t*, int) {
    const typename T::I fraction = T::Set1(0x3FF);
    typename T::I top, bottom;
    BlockPairs<T, kWindow>(t, idx, &top, &bottom);
    const typename T::I pix = FilteredColour < T, kLit ? 21 : 20,
                        1024 > (top, bottom, T::And(u, fraction), T::And(v, fraction));
    return kLit ? T::Add(pix, LightOf<T>(light)) : pix;
  }
};

// Sixteen lanes fit a texel window only where their 15 steps move them
// less than 16 texels across and 2 texel rows down (22.10, one texel 1024).
// A minified texture's blocks never do, and skip the test.
inline bool MayFitWindow(const SpanBlock& b) {
  const auto size = [](uint32_t step) {
    const int32_t s = static_cast<int32_t>(step);
    return s < 0 ? -static_cast<int64_t>(s) : static_cast<int64_t>(s);
  };
  return size(b.su) * 15 < 16 * 1024 && size(b.sv) * 15 < 2 * 1024;
}

template <class T, bool kLit>
float BilinearLanes(const SpanBlock& b, const LaneTexture& t) {
  if (T::kWordWindow && MayFitWindow(b)) return BlockLanes<T, BilinearShade<kLit, true>>(b, t);
  return BlockLanes<T, BilinearShade<kLit, false>>(b, t);
}

// A batch of short spans' pixels, N at once: each lane its own texel
// position (far apart: no texel window); the colours written one by one,
// in order (the pixels lie on many rows, and a later pixel on the same spot
// must come out on top).
template <class T, bool kLit>
void BilinearBatchLanes(const PixelBatch& b, const LaneTexture& t) {
  using I = typename T::I;
  constexpr int N = T::N;
  const I rowMask = T::Set1(~((1u << (t.log2w + 10)) - 1u));
  const I texMask = T::Set1(t.mask);
  for (int i = 0; i < b.count; i += N) {
    const I u = T::Load(b.u + i), v = T::Load(b.v + i);
    const I idx = T::And(T::template Srli<10>(T::Add(T::And(T::Sll(v, t.log2w), rowMask), u)), texMask);
    const I light = kLit ? T::Load(b.I + i) : T::Set1(0);
    alignas(64) uint32_t colour[N];
    T::Store(colour, BilinearShade<kLit, false>::template Colour<T>(t, idx, u, v, light, nullptr, 0));
    const int n = b.count - i < N ? b.count - i : N;
    for (int k = 0; k < n; ++k) *b.dst[i + k] = static_cast<uint16_t>(colour[k]);
  }
}

}  // namespace
