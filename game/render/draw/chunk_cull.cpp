#include "game/render/draw/chunk_cull.h"

#include <algorithm>
#include <vector>

#include "game/render/draw/vertex_cache.h"

namespace {

void Build(SceneModel* m) {
  DrawChunks& dc = m->chunks;
  const int n = static_cast<int>(m->polygons.size());
  const int chunks = (n + kDrawChunk - 1) / kDrawChunk;
  dc.boxMin.assign(static_cast<size_t>(chunks), Vec3{0, 0, 0});
  dc.boxMax.assign(static_cast<size_t>(chunks), Vec3{0, 0, 0});
  for (int c = 0; c < chunks; ++c) {
    bool first = true;
    Vec3 mn{0, 0, 0}, mx{0, 0, 0};
    for (int i = c * kDrawChunk; i < std::min(n, (c + 1) * kDrawChunk); ++i) {
      const ModelPolygon& p = m->polygons[static_cast<size_t>(i)];
      for (int k = 0; k < p.count; ++k) {
        const ModelVertex& v = m->vertices[static_cast<size_t>(m->refs[static_cast<size_t>(p.firstRef + k)].vertex)];
        const Vec3 q{v.x, v.y, v.z};
        mn = first ? q : Vec3Min(mn, q);
        mx = first ? q : Vec3Max(mx, q);
        first = false;
      }
    }
    dc.boxMin[static_cast<size_t>(c)] = mn;
    dc.boxMax[static_cast<size_t>(c)] = mx;
  }
  dc.builtFrom = m->geometryVersion;
}

struct State {
  uint32_t serial = 0;
  const SceneModel* model = nullptr;
  std::vector<uint8_t> known, outside;
};

}  // namespace

bool ChunkOutside(int chunk) {
  const PublishedModel& pm = Published();
  SceneModel* m = pm.model;
  if (!m || m->polygons.data() != pm.polygons) return false;
  if (m->chunks.builtFrom != m->geometryVersion) Build(m);
  if (chunk < 0 || chunk >= static_cast<int>(m->chunks.boxMin.size())) return false;
  static State s;
  const ViewState& v = View();
  if (s.serial != v.serial || s.model != m || s.known.size() != m->chunks.boxMin.size()) {
    s.serial = v.serial;
    s.model = m;
    s.known.assign(m->chunks.boxMin.size(), 0);
    s.outside.assign(m->chunks.boxMin.size(), 0);
  }
  if (s.known[static_cast<size_t>(chunk)]) return s.outside[static_cast<size_t>(chunk)];
  const Vec3 mn = m->chunks.boxMin[static_cast<size_t>(chunk)], mx = m->chunks.boxMax[static_cast<size_t>(chunk)];
  bool out = false;
  for (int p = 0; p < 4 && !out; ++p) {
    // The box corner furthest along the normal, in double: beyond any doubt.
    const Plane& pl = v.clipPlanes.side[p];
    const double far = static_cast<double>(pl.normal.x) * (pl.normal.x >= 0 ? mx.x : mn.x) +
                       static_cast<double>(pl.normal.y) * (pl.normal.y >= 0 ? mx.y : mn.y) +
                       static_cast<double>(pl.normal.z) * (pl.normal.z >= 0 ? mx.z : mn.z);
    out = far < static_cast<double>(pl.d) - 2.0 * kFarOutside;
  }
  s.known[static_cast<size_t>(chunk)] = 1;
  s.outside[static_cast<size_t>(chunk)] = out;
  return out;
}
