// The vertex cache's projection of a block of model vertices, written once
// on lanes of any width (the compiler's vector types): each lane's
// arithmetic is the clip path's, the same IEEE single-precision operations
// in the same order, so every width gives its results bit for bit.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "game/render/draw/vertex_cache.h"

// The view's constants the projection reads: the current transform; the
// clip planes' normals, offsets and offsets less kFarOutside; the
// projection's focal scale and centre.
struct VertexProjection {
  float m[12];
  float nx[4], ny[4], nz[4], d[4], farD[4];
  float focal, cx, cy;
};

// Projects a block of kVertexBlock vertices into their entries with lanes
// eight wide: built for AVX2 where the compiler can (null otherwise), and
// run only where the processor has it.
using ProjectBlockFn = void (*)(const VertexProjection& p, const ModelVertex* mv, CachedVertex* out);
ProjectBlockFn ProjectBlockAvx2();

namespace vertex_lanes {

// Screen position, reciprocal depth and the entry's flags word (outside,
// farOutside, intensity, pad: lowest byte first) of the vertices in the
// lanes of x, y, z and light.
template <class F, class I>
struct Projected {
  I sx, sy, r, flags;
};

template <class F, class I>
inline Projected<F, I> Project(const VertexProjection& p, F x, F y, F z, I light) {
  const auto splat = [](float f) {  // every lane f (not F{} + f, which makes -0 +0)
    F v;
    for (size_t i = 0; i < sizeof(F) / sizeof(float); ++i) v[i] = f;
    return v;
  };
  I outside{}, farOutside{};
  for (int k = 0; k < 4; ++k) {  // the four side planes
    const F dot = splat(p.nx[k]) * x + splat(p.ny[k]) * y + splat(p.nz[k]) * z;
    outside |= ~(dot >= splat(p.d[k])) & (1 << k);
    farOutside |= (dot < splat(p.farD[k])) & (1 << k);
  }
  const float* m = p.m;
  const F tx = x * splat(m[0]) + y * splat(m[3]) + z * splat(m[6]) + splat(m[9]);
  const F ty = x * splat(m[1]) + y * splat(m[4]) + z * splat(m[7]) + splat(m[10]);
  const F tz = x * splat(m[2]) + y * splat(m[5]) + z * splat(m[8]) + splat(m[11]);
  const F r = splat(-1.0f) / tz;
  const F k = splat(p.focal) * r;
  // TruncPixel lane by lane: NaN gives 0, values held to +-500000.
  const auto trunc = [&splat](F v) {
    const F limit = splat(500000.0f);
    F c = v > limit ? limit : v;
    c = c < -limit ? -limit : c;
    c = v == v ? c : F{};
    return __builtin_convertvector(c, I);
  };
  static_assert(std::endian::native == std::endian::little && offsetof(CachedVertex, outside) == 12 &&
                offsetof(CachedVertex, farOutside) == 13 && offsetof(CachedVertex, intensity) == 14);
  return {trunc(splat(p.cx) + tx * k), trunc(splat(p.cy) - ty * k), std::bit_cast<I>(r),
          outside | farOutside << 8 | light << 16};
}

}  // namespace vertex_lanes
