#include "game/render/draw/vertex_cache.h"

#include <algorithm>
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
  float m[12] = {};                           // the current transform
  float nx[4] = {}, ny[4] = {}, nz[4] = {};   // clip plane normals
  float d[4] = {}, farD[4] = {};              // plane offsets, and less kFarOutside
};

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
  std::copy(v.current.m, v.current.m + 12, c.m);
  for (int p = 0; p < 4; ++p) {
    const Plane& pl = v.clipPlanes.side[p];
    c.nx[p] = pl.normal.x;
    c.ny[p] = pl.normal.y;
    c.nz[p] = pl.normal.z;
    c.d[p] = pl.d;
    c.farD[p] = pl.d - kFarOutside;
  }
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

F4 Splat(float f) { return F4{f, f, f, f}; }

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
  for (int p = 0; p < 4; ++p) {
    const F4 dot = Splat(c.nx[p]) * x + Splat(c.ny[p]) * y + Splat(c.nz[p]) * z;
    const I4 bit{1 << p, 1 << p, 1 << p, 1 << p};
    outside |= ~(dot >= Splat(c.d[p])) & bit;
    farOutside |= (dot < Splat(c.farD[p])) & bit;
  }
  const float* m = c.m;
  const F4 tx = x * Splat(m[0]) + y * Splat(m[3]) + z * Splat(m[6]) + Splat(m[9]);
  const F4 ty = x * Splat(m[1]) + y * Splat(m[4]) + z * Splat(m[7]) + Splat(m[10]);
  const F4 tz = x * Splat(m[2]) + y * Splat(m[5]) + z * Splat(m[8]) + Splat(m[11]);
  const F4 r = Splat(-1.0f) / tz;
  const F4 k = Splat(c.focal) * r;
  const I4 sx = TruncPixel4(Splat(c.cx) + tx * k);
  const I4 sy = TruncPixel4(Splat(c.cy) - ty * k);
  for (int i = 0; i < 4; ++i)
    out[i] = CachedVertex{sx[i], sy[i], r[i], static_cast<uint8_t>(outside[i]), static_cast<uint8_t>(farOutside[i]),
                          mv[i].intensity, 0};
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
