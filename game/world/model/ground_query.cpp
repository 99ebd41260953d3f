/*
 * Finds the highest ground polygon under an x/z point in the published scene model. A uniform grid
 * over the x/z extent of upward-facing polygons lists, for each cell, every such polygon whose
 * bounding box touches it. All lists share one items array, and cellStart marks each cell's slice.
 * The grid is rebuilt lazily whenever geometryVersion moves past builtFrom. A query tests only its
 * cell's polygons, optionally limited to one group's polygon range.
 */
#include "game/world/model/ground_query.h"

#include <algorithm>
#include <cmath>

#include "game/world/model/publish.h"

namespace {

// Polygons steeper than this (almost vertical walls) are never ground.
constexpr float kMinNormalY = 1e-4f;
constexpr int kMaxCellsPerSide = 512;

bool IsGround(const SceneModel& m, const ModelPolygon& p) {
  return m.planes[static_cast<size_t>(p.plane)].normal.y > kMinNormalY;
}

const ModelVertex& CornerVertex(const SceneModel& m, const ModelPolygon& p, int i) {
  return m.vertices[static_cast<size_t>(m.refs[static_cast<size_t>(p.firstRef + i)].vertex)];
}

// Clamps to 0..n-1, with NaN going to 0. With lo 0, size 10 and n 4: 25 gives 2, 40 gives 3 and -5
// gives 0.
int CellOf(float v, float lo, float size, int n) {
  float f = (v - lo) / size;
  if (!(f >= 0)) return 0;
  int c = f >= static_cast<float>(n) ? n - 1 : static_cast<int>(f);
  return c < 0 ? 0 : c;
}

// Convex outline test in x/z; points on an edge count as inside.
bool InsideXZ(const SceneModel& m, const ModelPolygon& p, float x, float z) {
  bool pos = false, neg = false;
  for (int i = 0; i < p.count; ++i) {
    const ModelVertex& a = CornerVertex(m, p, i);
    const ModelVertex& b = CornerVertex(m, p, i + 1 < p.count ? i + 1 : 0);
    // Sign of the edge-to-point cross product. The point is outside once two edges disagree,
    // whichever way the corners wind; zero counts as neither.
    float c = (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
    if (c > 0) pos = true;
    if (c < 0) neg = true;
    if (pos && neg) return false;
  }
  return true;
}

int GroupOf(const SceneModel& m, int polygon) {
  for (size_t g = 0; g < m.groups.size(); ++g) {
    const PolygonGroup& gr = m.groups[g];
    if (polygon >= gr.firstPolygon && polygon < gr.firstPolygon + gr.polygonCount) return static_cast<int>(g);
  }
  return -1;
}

}  // namespace

void BuildGroundGrid(SceneModel* m) {
  GroundGrid& g = m->grid;
  // The empty grid is stamped current before any early return, so a model with no ground fails
  // queries without rebuilding.
  g = GroundGrid{};
  g.builtFrom = m->geometryVersion;
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
  int ground = 0;
  for (const auto& p : m->polygons) {
    if (!IsGround(*m, p)) continue;
    for (int i = 0; i < p.count; ++i) {
      const ModelVertex& v = CornerVertex(*m, p, i);
      if (ground == 0 && i == 0) {
        minX = maxX = v.x;
        minZ = maxZ = v.z;
      }
      minX = std::min(minX, v.x);
      maxX = std::max(maxX, v.x);
      minZ = std::min(minZ, v.z);
      maxZ = std::max(maxZ, v.z);
    }
    ++ground;
  }
  if (ground == 0 || !std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minZ) || !std::isfinite(maxZ))
    return;
  // With 200 ground polygons, sqrt(100) + 1 = 11, giving 11 x 11 cells.
  int n = static_cast<int>(std::sqrt(ground / 2.0)) + 1;
  n = std::min(n, kMaxCellsPerSide);
  g.nx = g.nz = n;
  g.minX = minX;
  g.minZ = minZ;
  g.maxX = maxX;
  g.maxZ = maxZ;
  // Flat extents still get a positive cell size, so CellOf never divides by zero.
  g.cellX = std::max((maxX - minX) / n, 1e-3f);
  g.cellZ = std::max((maxZ - minZ) / n, 1e-3f);
  const size_t cells = static_cast<size_t>(n) * static_cast<size_t>(n);
  std::vector<int32_t> counts(cells + 1, 0);
  // Two passes: count, then fill, so each cell's list is contiguous.
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      g.cellStart.assign(cells + 1, 0);
      // Prefix sum: cell c owns items[cellStart[c]..cellStart[c+1]). For example counts 2,0,3 give
      // starts 0,2,2,5.
      for (size_t c = 0; c < cells; ++c) g.cellStart[c + 1] = g.cellStart[c] + counts[c];
      g.items.resize(static_cast<size_t>(g.cellStart[cells]));
      // In the fill pass the counts serve as per-cell write cursors.
      std::fill(counts.begin(), counts.end(), 0);
    }
    for (size_t pi = 0; pi < m->polygons.size(); ++pi) {
      const ModelPolygon& p = m->polygons[pi];
      if (!IsGround(*m, p)) continue;
      float x0 = 1e30f, x1 = -1e30f, z0 = 1e30f, z1 = -1e30f;
      for (int i = 0; i < p.count; ++i) {
        const ModelVertex& v = CornerVertex(*m, p, i);
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        z0 = std::min(z0, v.z);
        z1 = std::max(z1, v.z);
      }
      int cx0 = CellOf(x0, g.minX, g.cellX, n), cx1 = CellOf(x1, g.minX, g.cellX, n);
      int cz0 = CellOf(z0, g.minZ, g.cellZ, n), cz1 = CellOf(z1, g.minZ, g.cellZ, n);
      for (int cz = cz0; cz <= cz1; ++cz)
        for (int cx = cx0; cx <= cx1; ++cx) {
          size_t c = static_cast<size_t>(cz) * static_cast<size_t>(n) + static_cast<size_t>(cx);
          if (pass == 1) g.items[static_cast<size_t>(g.cellStart[c] + counts[c])] = static_cast<int32_t>(pi);
          counts[c]++;
        }
    }
  }
}

bool GroundQueryModel(SceneModel& m, float x, float z, int group, GroundHit* hit) {
  // AddPolygon bumps geometryVersion, so the next query rebuilds; this is why the model is
  // non-const.
  if (m.grid.builtFrom != m.geometryVersion) BuildGroundGrid(&m);
  const GroundGrid& g = m.grid;
  if (g.nx == 0 || !std::isfinite(x) || !std::isfinite(z)) return false;
  // The far edges are the vertices' own values: minX + cellX * n may round
  // below them and lose the last row of ground.
  if (x < g.minX || z < g.minZ || x > g.maxX || z > g.maxZ) return false;
  int first = 0, end = 0x7FFFFFFF;
  if (group >= 0) {
    if (group >= static_cast<int>(m.groups.size())) return false;
    first = m.groups[static_cast<size_t>(group)].firstPolygon;
    end = first + m.groups[static_cast<size_t>(group)].polygonCount;
  }
  size_t c = static_cast<size_t>(CellOf(z, g.minZ, g.cellZ, g.nz)) * static_cast<size_t>(g.nx) +
             static_cast<size_t>(CellOf(x, g.minX, g.cellX, g.nx));
  int best = -1;
  float bestY = 0;
  for (int32_t i = g.cellStart[c]; i < g.cellStart[c + 1]; ++i) {
    int pi = g.items[static_cast<size_t>(i)];
    if (pi < first || pi >= end) continue;
    const ModelPolygon& p = m.polygons[static_cast<size_t>(pi)];
    if (!InsideXZ(m, p, x, z)) continue;
    const Plane& pl = m.planes[static_cast<size_t>(p.plane)];
    // Solves dot(normal, p) = d for y, and IsGround keeps normal.y above 1e-4. For example normal
    // (0,1,0) and d 5 give y 5.
    float y = (pl.d - pl.normal.x * x - pl.normal.z * z) / pl.normal.y;
    if (best < 0 || y > bestY) {
      best = pi;
      bestY = y;
    }
  }
  if (best < 0) return false;
  if (hit) {
    const ModelPolygon& p = m.polygons[static_cast<size_t>(best)];
    hit->polygon = best;
    // The containing group is searched only when the caller named none, and it is -1 if no group
    // holds the polygon.
    hit->group = group >= 0 ? group : GroupOf(m, best);
    hit->point = {x, bestY, z};
    hit->plane = m.planes[static_cast<size_t>(p.plane)];
  }
  return true;
}

bool GroundQuery(float x, float z, int group, GroundHit* hit) {
  SceneModel* m = Published().model;
  return m ? GroundQueryModel(*m, x, z, group, hit) : false;
}
