/*
 * Keeps one shared cache of the published model's vertices, projected for the current view.
 * Refresh checks whether the view serial, model change count, vertex array and count, focal scale,
 * centre or block capacity have changed. If any has, it copies the view's transform and side
 * planes into the projection constants and bumps the epoch, which marks every block stale without
 * projecting anything. ProjectBlock later fills one eight-vertex block on demand, using the widest
 * projector available, and stamps it with the epoch. ProjectBlock reads the vertices, projection
 * and projector that the last VertexCacheForView call set, so that call must come first.
 */
#include "game/render/draw/vertex_cache.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "game/render/draw/vertex_project.h"
#include "game/render/math/lanes.h"
#include "game/render/math/view_state.h"
#include "game/render/raster/simd_level.h"
#include "game/world/model/model_changes.h"

namespace {

struct Cache {
  std::vector<uint32_t> stamp;  // per block: epoch when its entries were made
  std::vector<CachedVertex> entry;
  uint32_t epoch = 0;
  // What the entries were made for.
  uint32_t serial = 0;
  // Compared with ModelChangeCount(), so an edit to the model also stales the entries.
  uint32_t modelChanges = 0;
  const ModelVertex* vertices = nullptr;
  int vertexCount = 0;
  VertexProjection projection{};
  ProjectBlockFn project = nullptr;
};

Cache& TheCache() {
  static Cache c;
  return c;
}

// Four vertices, four lanes abreast.
void ProjectFour(const VertexProjection& p, const ModelVertex* mv, CachedVertex* out) {
  const F4 x{mv[0].x, mv[1].x, mv[2].x, mv[3].x};
  const F4 y{mv[0].y, mv[1].y, mv[2].y, mv[3].y};
  const F4 z{mv[0].z, mv[1].z, mv[2].z, mv[3].z};
  const I4 light{mv[0].intensity, mv[1].intensity, mv[2].intensity, mv[3].intensity};
  const auto e = vertex_lanes::Project<F4, I4>(p, x, y, z, light);
  // The four entries are the rows of (sx, sy, r, flags) transposed.
  const I4 lo01 = __builtin_shufflevector(e.sx, e.sy, 0, 4, 1, 5),
           hi01 = __builtin_shufflevector(e.sx, e.sy, 2, 6, 3, 7);
  // r and the flags word are interleaved the same way as sx and sy, so each row becomes (sx, sy,
  // r, flags) for one vertex.
  const I4 lo23 = __builtin_shufflevector(e.r, e.flags, 0, 4, 1, 5),
           hi23 = __builtin_shufflevector(e.r, e.flags, 2, 6, 3, 7);
  const I4 rows[4] = {__builtin_shufflevector(lo01, lo23, 0, 1, 4, 5), __builtin_shufflevector(lo01, lo23, 2, 3, 6, 7),
                      __builtin_shufflevector(hi01, hi23, 0, 1, 4, 5), __builtin_shufflevector(hi01, hi23, 2, 3, 6, 7)};
  static_assert(sizeof rows == 4 * sizeof(CachedVertex));
  std::memcpy(out, rows, sizeof rows);
}

// A block as two groups of four (where the processor has nothing wider).
void ProjectTwoFours(const VertexProjection& p, const ModelVertex* mv, CachedVertex* out) {
  static_assert(kVertexBlock == 8);
  ProjectFour(p, mv, out);
  ProjectFour(p, mv + 4, out + 4);
}

// The projector is picked again on every call, before the early return, so it follows the active
// SIMD level even when nothing else has changed.
void Refresh(Cache& c, const PublishedModel& pm, const ViewState& v) {
  const size_t blocks = (static_cast<size_t>(pm.vertexCount) + kVertexBlock - 1) / kVertexBlock;
  // Every width gives the same entries; the widest the active level allows.
  const ProjectBlockFn wide = ActiveSimdLevel() >= SimdLevel::kAvx2 ? ProjectBlockAvx2() : nullptr;
  c.project = wide ? wide : ProjectTwoFours;
  VertexProjection& p = c.projection;
  if (c.serial == v.serial && c.modelChanges == ModelChangeCount() && c.vertices == pm.vertices &&
      c.vertexCount == pm.vertexCount && p.focal == v.focal && p.cx == v.cx && p.cy == v.cy && c.stamp.size() >= blocks)
    return;
  c.serial = v.serial;
  c.modelChanges = ModelChangeCount();
  c.vertices = pm.vertices;
  c.vertexCount = pm.vertexCount;
  for (int i = 0; i < 12; ++i) p.m[i] = v.current.m[i];
  for (int k = 0; k < 4; ++k) {
    const Plane& pl = v.clipPlanes.side[k];
    p.nx[k] = pl.normal.x;
    p.ny[k] = pl.normal.y;
    p.nz[k] = pl.normal.z;
    p.d[k] = pl.d;
    p.farD[k] = pl.d - kFarOutside;
  }
  p.focal = v.focal;
  p.cx = v.cx;
  p.cy = v.cy;
  // After growth, every stamp is 0 and the epoch becomes 1 at the increment below, so no block
  // matches until it is projected.
  if (c.stamp.size() < blocks) {
    c.stamp.assign(blocks, 0);
    c.entry.resize(blocks * kVertexBlock);
    c.epoch = 0;
  }
  // After the epoch wraps to 0, the stamps are cleared and the epoch restarts at 1, so no block
  // stamped about 2^32 views ago can pass as current.
  if (++c.epoch == 0) {  // wrapped: no old stamp may match
    std::fill(c.stamp.begin(), c.stamp.end(), 0);
    c.epoch = 1;
  }
}

}  // namespace

// The same static VertexCache is rewritten on every call, so an earlier reference always shows the
// latest epoch.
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
  // With 20 vertices, block 2 starts at 16, and 16+8 > 20, so tail gets vertices 16-19 and four
  // zeroed vertices. All eight entries are still written, since entry is sized in whole blocks.
  if (first + kVertexBlock <= c.vertexCount) return c.project(c.projection, c.vertices + first, out);
  // The model's last, partial block: the missing vertices stand at the origin.
  ModelVertex tail[kVertexBlock] = {};
  std::copy(c.vertices + first, c.vertices + c.vertexCount, tail);
  c.project(c.projection, tail, out);
}
