// The bilinear keyed sprite row, N pixels at once (see bilinear_lanes.h for
// the two-pass filter). Exactly the pixels of the plain loop in
// sprite_blit.cpp: a transparent tap takes the target pixel of its place in
// the 2x2 neighbourhood, read before any pixel of the group is written,
// as the plain loop (left to right) reads them.
#pragma once

#include <cstdint>

#include "game/render/raster/bilinear_lanes.h"
#include "game/render/raster/lane_kernels.h"
#include "game/render/raster/pair_gather.h"

namespace {

// Target pixels (x, x + 1) of columns x .. x + n - 1 in each lane, the right
// neighbour clamped to the last column. Where the row holds N + 1 pixels from
// x, lanes past n read pixels beside the sprite (their results are never
// stored): two loads instead of a copy, which would also stall the loads on
// the copy's narrow stores (most trees are narrower than N).
template <class T>
typename T::I TargetPairs(const uint16_t* row, int x, int n, int width) {
  if (x + T::N < width) return T::Or(T::Load16(row + x), T::template Slli<16>(T::Load16(row + x + 1)));
  alignas(32) uint16_t here[T::N] = {}, right[T::N] = {};
  for (int k = 0; k < n; ++k) {
    here[k] = row[x + k];
    right[k] = row[x + k + 1 < width ? x + k + 1 : width - 1];
  }
  return T::Or(T::Load16(here), T::template Slli<16>(T::Load16(right)));
}

template <class T, bool kTest, bool kWrite>
void SpriteLanes(const SpriteRow& s, const LaneTexture& t) {
  using I = typename T::I;
  using F = typename T::F;
  constexpr int N = T::N;
  const I key = T::Set1(s.key * 0x10001u);
  const I rowBase = T::Set1(s.rowBase), texMask = T::Set1(t.mask);
  const I fv = T::Set1(s.fv), fraction = T::Set1(255);
  const F r = T::Set1F(s.r);
  I tx = T::Ramp(s.tx, s.stepX);
  const I dtx = T::Set1(s.stepX * N);
  for (int x = s.left; x < s.right; x += N, tx = T::Add(tx, dtx)) {
    const int n = s.right - x < N ? s.right - x : N;
    typename T::M pass = n == N ? T::AllLanes() : T::LaneMask(n);
    if (kTest) {
      pass = T::MAnd(pass, T::CmpLt(n == N ? T::LoadF(s.z + x) : T::LoadFirstF(s.z + x, n), r));
      if (!T::Any(pass)) continue;
    }
    const I idx = T::And(T::Add(rowBase, T::template Srli<8>(tx)), texMask);
    I top, bottom;
    BlockPairs<T>(t, idx, &top, &bottom);
    const typename T::M16 topKey = T::CmpEq16(top, key), bottomKey = T::CmpEq16(bottom, key);
    pass = T::MAndNot(T::BothHalves(topKey, bottomKey), pass);  // all four transparent: skipped
    if (!T::Any(pass)) continue;
    if (T::Any16(T::Or16(topKey, bottomKey))) {
      top = T::Select16(topKey, TargetPairs<T>(s.row, x, n, s.targetWidth), top);
      bottom = T::Select16(bottomKey, TargetPairs<T>(s.below, x, n, s.targetWidth), bottom);
    }
    const I pix = FilteredColour<T, 16, 256>(top, bottom, T::And(tx, fraction), fv);
    if (n == N || T::kMaskedTail) {
      T::Store16(s.row + x, pass, pix);
      if (kWrite) T::StoreF(s.z + x, pass, r, T::kMaskedTail ? r : T::LoadF(s.z + x));
    } else {
      StorePartial<T, kWrite>(s.row + x, kWrite ? s.z + x : nullptr, pass, pix, r);
    }
  }
}

}  // namespace
