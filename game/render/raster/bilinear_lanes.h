// The bilinear members' pixel loop, N pixels at once (N from the lanes
// type T: lanes_sse2.h, lanes_avx2.h). Every pixel comes out exactly as the
// plain loop in fill_textured.cpp draws it; the exact span test holds each
// build to the slow reference.
//
// The filter is done in two passes, each one pmaddwd (two signed 16-bit
// products summed per lane): across, a texel pair (left, right) weighted
// (1024 - fu, fu) gives a row sum below 2^16; down, the two row sums
// weighted (1024 - fv, fv) give the same sum of four products the plain
// loop forms, so the shifts truncate alike. Green (0..63) is taken less 32
// so its row sum fits a signed 16-bit half; the 32 is added back after the
// shift, where it is exact (the weights sum to a power of two).
#pragma once

#include <cstdint>

#include "game/render/raster/lane_kernels.h"
#include "game/render/raster/pair_gather.h"

namespace {

// The weighted sum of the 2x2 block of one channel, in each lane. p1 and p2
// hold the channel of (texel, right) and (below, below right); w1 and w2
// the across and down weight pairs.
template <class T>
typename T::I Filter(typename T::I p1, typename T::I p2, typename T::I w1, typename T::I w2) {
  return T::Madd(T::LowHigh(T::Madd(p1, w1), T::Madd(p2, w1)), w2);
}

// (1024 - f, f) in the halves of each lane; f is the 10-bit fraction.
template <class T, int kOne>
typename T::I WeightPair(typename T::I f) {
  return T::Or(T::Sub(T::Set1(kOne), f), T::template Slli<16>(f));
}

// The three channels of the filtered colour, each shifted down by kShift.
template <class T, int kShift, int kOne>
typename T::I FilteredColour(typename T::I p1, typename T::I p2, typename T::I fu, typename T::I fv) {
  using I = typename T::I;
  const I wu = WeightPair<T, kOne>(fu), wv = WeightPair<T, kOne>(fv);
  const I five = T::Set1(0x001F001F), six = T::Set1(0x003F003F), bias = T::Set1(0x00200020);
  const I blue = Filter<T>(T::And(p1, five), T::And(p2, five), wu, wv);
  const I red = Filter<T>(T::template Srli16<11>(p1), T::template Srli16<11>(p2), wu, wv);
  const I green = Filter<T>(T::Sub16(T::And(T::template Srli16<5>(p1), six), bias),
                            T::Sub16(T::And(T::template Srli16<5>(p2), six), bias), wu, wv);
  // The bias came off green at full weight (kOne * kOne, 2^kShift or half of it).
  constexpr uint32_t kGreenBack = 32u * kOne * kOne >> kShift;
  const I g = T::Add(T::template Srai<kShift>(green), T::Set1(kGreenBack));
  return T::Or(T::Or(T::template Slli<11>(T::template Srai<kShift>(red)), T::template Slli<5>(g)),
               T::template Srai<kShift>(blue));
}

// ((I >> 8) & 0xFFE0) | ((I >> 14) << 11) | (I >> 14), arithmetic shifts.
template <class T>
typename T::I LightOf(typename T::I I) {
  const typename T::I i14 = T::template Srai<14>(I);
  return T::Or(T::Or(T::And(T::template Srai<8>(I), T::Set1(0xFFE0)), T::template Slli<11>(i14)), i14);
}

template <class T, bool kLit>
void BilinearLanes(const BilinearBlock& b, const LaneTexture& t) {
  using I = typename T::I;
  using F = typename T::F;
  constexpr int N = T::N;
  constexpr int kShift = kLit ? 21 : 20;
  I u = T::Ramp(b.u, b.su), v = T::Ramp(b.v, b.sv), light = T::Ramp(b.I, b.dI);
  const I du = T::Set1(b.su * N), dv = T::Set1(b.sv * N), dI = T::Set1(b.dI * N);
  // The row part of the index: v << W with its low W + 10 bits cleared.
  const I rowMask = T::Set1(~((1u << (t.log2w + 10)) - 1u));
  const I texMask = T::Set1(t.mask), width = T::Set1(t.width), fraction = T::Set1(0x3FF);
  for (int i = 0; i < b.count; i += N, u = T::Add(u, du), v = T::Add(v, dv), light = T::Add(light, dI)) {
    const int n = b.count - i < N ? b.count - i : N;
    const F r = T::LoadF(b.r + i);
    const F old = n == N ? T::LoadF(b.z + i) : T::LoadFirstF(b.z + i, n);
    I pass = T::CmpLt(old, r);
    if (n < N) pass = T::And(pass, T::LaneMask(n));
    if (!T::Any(pass)) continue;  // hidden behind what is drawn: no texel read
    const I idx = T::And(T::template Srli<10>(T::Add(T::And(T::Sll(v, t.log2w), rowMask), u)), texMask);
    const I top = TexelPair<T>(t, idx);
    const I bottom = TexelPair<T>(t, T::And(T::Add(idx, width), texMask));
    I pix = FilteredColour<T, kShift, 1024>(top, bottom, T::And(u, fraction), T::And(v, fraction));
    if (kLit) pix = T::Add(pix, LightOf<T>(light));
    if (n == N) {
      T::Store16(b.dst + i, pass, pix);
      T::StoreF(b.z + i, pass, r, old);
    } else {
      StorePartial<T, true>(b.dst + i, b.z + i, pass, pix, r);
    }
  }
}

}  // namespace
