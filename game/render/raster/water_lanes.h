// The water member's pixel loop, N pixels at once (see bilinear_lanes.h for
// the block walk): only where nothing was drawn this frame (z-buffer 0),
// the average of the target pixel and half the nearest texel plus the
// light. Exactly the pixels of the plain loop in fill_textured.cpp.
#pragma once

#include <cstdint>

#include "game/render/raster/bilinear_lanes.h"
#include "game/render/raster/lane_kernels.h"
#include "game/render/raster/pair_gather.h"

namespace {

// N target pixels, each in its own lane (fewer than N: the rest 0).
template <class T>
typename T::I LoadPixels(const uint16_t* p, int n) {
  if (n == T::N) return T::Load16(p);
  alignas(32) uint16_t copy[T::N] = {};
  for (int k = 0; k < n; ++k) copy[k] = p[k];
  return T::Load16(copy);
}

struct WaterShade {
  template <class T>
  static typename T::M Test(typename T::F old, typename T::F r) {
    return T::MAnd(T::CmpEqF(old, T::Set1F(0.0f)), T::CmpLt(old, r));
  }
  template <class T>
  static typename T::I Colour(const LaneTexture& t, typename T::I idx, typename T::I, typename T::I,
                              typename T::I light, const uint16_t* target, int n) {
    using I = typename T::I;
    const I low = T::Set1(0xFFFF), halfMask = T::Set1(0x7BEF);
    const I texel = T::And(TexelPair<T>(t, idx), low);  // the pair's low half
    const I lit = T::And(T::Add(T::And(T::template Srli<1>(texel), halfMask), LightOf<T>(light)), low);
    // Each channel's (a + b) >> 1 at once: the common bits, plus half the
    // differing ones with the bit each field would shift into the next
    // field below masked off.
    const I behind = LoadPixels<T>(target, n);
    return T::Add(T::And(lit, behind), T::And(T::template Srli<1>(T::Xor(lit, behind)), halfMask));
  }
};

template <class T>
float WaterLanes(const SpanBlock& b, const LaneTexture& t) {
  return BlockLanes<T, WaterShade>(b, t);
}

}  // namespace
