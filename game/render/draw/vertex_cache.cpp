#include "game/render/draw/vertex_cache.h"

#include <vector>

namespace {

struct Cache {
  std::vector<uint32_t> stamp;  // epoch when the entry was made
  std::vector<CachedVertex> entry;
  uint32_t epoch = 0;
  // What the entries were made for.
  uint32_t serial = 0;
  const ModelVertex* vertices = nullptr;
  float focal = 0, cx = 0, cy = 0;
};

Cache& TheCache() {
  static Cache c;
  return c;
}

// The clip path's plane test, in its own order of arithmetic.
float PlaneDot(const Plane& p, const ModelVertex& v) { return p.normal.x * v.x + p.normal.y * v.y + p.normal.z * v.z; }

void Refresh(Cache& c, const PublishedModel& pm, const ViewState& v) {
  if (c.serial == v.serial && c.vertices == pm.vertices && c.focal == v.focal && c.cx == v.cx && c.cy == v.cy &&
      c.stamp.size() >= static_cast<size_t>(pm.vertexCount))
    return;
  c.serial = v.serial;
  c.vertices = pm.vertices;
  c.focal = v.focal;
  c.cx = v.cx;
  c.cy = v.cy;
  if (c.stamp.size() < static_cast<size_t>(pm.vertexCount)) {
    c.stamp.assign(static_cast<size_t>(pm.vertexCount), 0);
    c.entry.resize(static_cast<size_t>(pm.vertexCount));
    c.epoch = 0;
  }
  if (++c.epoch == 0) {  // wrapped: no old stamp may match
    std::fill(c.stamp.begin(), c.stamp.end(), 0);
    c.epoch = 1;
  }
}

}  // namespace

const VertexCache& VertexCacheForView() {
  Cache& c = TheCache();
  Refresh(c, Published(), View());
  static VertexCache view;
  view = VertexCache{c.stamp.data(), c.entry.data(), c.epoch};
  return view;
}

const CachedVertex& ProjectVertex(const VertexCache& vc, int index) {
  const ViewState& v = View();
  CachedVertex& e = vc.entry[index];
  vc.stamp[index] = vc.epoch;
  const ModelVertex& mv = Published().vertices[index];
  e.outside = e.farOutside = 0;
  for (int p = 0; p < 4; ++p) {
    const Plane& pl = v.clipPlanes.side[p];
    const float d = PlaneDot(pl, mv);
    if (!(d >= pl.d)) e.outside |= static_cast<uint8_t>(1 << p);
    if (d < pl.d - kFarOutside) e.farOutside |= static_cast<uint8_t>(1 << p);
  }
  const Projected pr = Project(Vec3{mv.x, mv.y, mv.z});
  e.x = TruncPixel(pr.sx);
  e.y = TruncPixel(pr.sy);
  e.r = pr.r;
  return e;
}
