#include "game/render/draw/vertex_cache.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <vector>

namespace {

// Four floats or ints side by side: each lane's arithmetic is the same IEEE
// single-precision operation the scalar code does, in the same order.
using F4 = float __attribute__((vector_size(16)));
using I4 = int32_t __attribute__((vector_size(16)));

struct Cache {
  std::vector<uint32_t> stamp;  // per block: epoch when its entries were made
  std::vector<CachedVertex> entry;
  uint32_t epoch = 0;
  // What the entries were made for.
  uint32_t serial = 0;
  const ModelVertex* vertices = nullptr;
  int vertexCount = 0;
  float focal = 0, cx = 0, cy = 0;
  // The same, each in all four lanes: the current transform; the clip
  // planes' normals, offsets and offsets less kFarOutside; the projection.
  F4 m[12] = {};
  F4 nx[4] = {}, ny[4] = {}, nz[4] = {}, d[4] = {}, farD[4] = {};
  F4 focal4 = {}, cx4 = {}, cy4 = {};
};

F4 Splat(float f) { return F4{f, f, f, f}; }

Cache& TheCache() {
  static Cache c;
  return c;
}

void Refresh(Cache& c, const PublishedModel& pm, const ViewState& v) {
  const size_t blocks = (static_cast<size_t>(pm.vertexCount) + kVertexBlock - 1) / kVertexBlock;
  if (c.serial == v.serial && c.vertices == pm.vertices && c.vertexCount == pm.vertexCount && c.focal == v.focal &&
      c.cx == v.cx && c.cy == v.cy && c.stamp.size() >= blocks)
    return;
  c.serial = v.serial;
  c.vertices = pm.vertices;
  c.vertexCount = pm.vertexCount;
  c.focal = v.focal;
  c.cx = v.cx;
  c.cy = v.cy;
  for (int i = 0; i < 12; ++i) c.m[i] = Splat(v.current.m[i]);
  for (int p = 0; p < 4; ++p) {
    const Plane& pl = v.clipPlanes.side[p];
    c.nx[p] = Splat(pl.normal.x);
    c.ny[p] = Splat(pl.normal.y);
    c.nz[p] = Splat(pl.normal.z);
    c.d[p] = Splat(pl.d);
    c.farD[p] = Splat(pl.d - kFarOutside);
  }
  c.focal4 = Splat(v.focal);
  c.cx4 = Splat(v.cx);
  c.cy4 = Splat(v.cy);
  if (c.stamp.size() < blocks) {
    c.stamp.assign(blocks, 0);
    c.entry.resize(blocks * kVertexBlock);
    c.epoch = 0;
  }
  if (++c.epoch == 0) {  // wrapped: no old stamp may match
    std::fill(c.stamp.begin(), c.stamp.end(), 0);
    c.epoch = 1;
  }
}

// TruncPixel lane by lane: NaN gives 0, values held to +-500000.
I4 TruncPixel4(F4 v) {
  const F4 limit = Splat(500000.0f);
  F4 c = v > limit ? limit : v;
  c = c < -limit ? -limit : c;
  c = v == v ? c : Splat(0.0f);
  return __builtin_convertvector(c, I4);
}

// Four vertices: plane bits, then the clip path's projection (the current
// transform, r = -1 / z, the focal scale, truncation).
void ProjectFour(const Cache& c, const ModelVertex* mv, CachedVertex* out) {
  const F4 x{mv[0].x, mv[1].x, mv[2].x, mv[3].x};
  const F4 y{mv[0].y, mv[1].y, mv[2].y, mv[3].y};
  const F4 z{mv[0].z, mv[1].z, mv[2].z, mv[3].z};
  I4 outside{0, 0, 0, 0}, farOutside{0, 0, 0, 0};
  auto plane = [&](int p, int bit) {
    const F4 dot = c.nx[p] * x + c.ny[p] * y + c.nz[p] * z;
    outside |= ~(dot >= c.d[p]) & bit;
    farOutside |= (dot < c.farD[p]) & bit;
  };
  plane(0, 1);
  plane(1, 2);
  plane(2, 4);
  plane(3, 8);
  const F4* m = c.m;
  const F4 tx = x * m[0] + y * m[3] + z * m[6] + m[9];
  const F4 ty = x * m[1] + y * m[4] + z * m[7] + m[10];
  const F4 tz = x * m[2] + y * m[5] + z * m[8] + m[11];
  const F4 r = Splat(-1.0f) / tz;
  const F4 k = c.focal4 * r;
  const I4 sx = TruncPixel4(c.cx4 + tx * k);
  const I4 sy = TruncPixel4(c.cy4 - ty * k);
  // The four entries are the rows of (sx, sy, r, flags) transposed; the
  // flags word holds outside, farOutside, intensity and pad, lowest first.
  static_assert(std::endian::native == std::endian::little && offsetof(CachedVertex, outside) == 12 &&
                offsetof(CachedVertex, farOutside) == 13 && offsetof(CachedVertex, intensity) == 14);
  const I4 light{mv[0].intensity, mv[1].intensity, mv[2].intensity, mv[3].intensity};
  const I4 flags = outside | farOutside << 8 | light << 16;
  I4 ri;
  std::memcpy(&ri, &r, sizeof ri);
  const I4 lo01 = __builtin_shufflevector(sx, sy, 0, 4, 1, 5), hi01 = __builtin_shufflevector(sx, sy, 2, 6, 3, 7);
  const I4 lo23 = __builtin_shufflevector(ri, flags, 0, 4, 1, 5), hi23 = __builtin_shufflevector(ri, flags, 2, 6, 3, 7);
  const I4 e[4] = {__builtin_shufflevector(lo01, lo23, 0, 1, 4, 5), __builtin_shufflevector(lo01, lo23, 2, 3, 6, 7),
                   __builtin_shufflevector(hi01, hi23, 0, 1, 4, 5), __builtin_shufflevector(hi01, hi23, 2, 3, 6, 7)};
  static_assert(sizeof e == 4 * sizeof(CachedVertex));
  std::memcpy(out, e, sizeof e);
}

}  // namespace

const VertexCache& VertexCacheForView() {
  Cache& c = TheCache();
  Refresh(c, Published(), View());
  static VertexCache view;
  view = VertexCache{c.stamp.data(), c.entry.data(), c.epoch};
  return view;
}

void ProjectBlock(const VertexCache& vc, int block) {
  const Cache& c = TheCache();
  vc.stamp[block] = vc.epoch;
  const int first = block * kVertexBlock;
  CachedVertex* out = vc.entry + first;
  if (first + kVertexBlock <= c.vertexCount) {
    ProjectFour(c, c.vertices + first, out);
    ProjectFour(c, c.vertices + first + 4, out + 4);
    return;
  }
  // The model's last, partial block: the missing vertices stand at the origin.
  ModelVertex tail[kVertexBlock] = {};
  std::copy(c.vertices + first, c.vertices + c.vertexCount, tail);
  ProjectFour(c, tail, out);
  ProjectFour(c, tail + 4, out + 4);
}
