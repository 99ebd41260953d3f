/*
 * Splits the model's polygons into chunks of kDrawChunk consecutive polygons. For each chunk it
 * caches a bounding box, each polygon's plane normal and first corner in separate lane arrays, and
 * the sorted vertex blocks its polygons touch. PublishedDrawChunks rebuilds this cache whenever
 * the geometry version has moved on, and only for a model whose arrays are the published ones.
 * ChunkViewOf prepares the four side planes once; ChunkOutside then tests a chunk's box against
 * them, and FrontFacingMask gives the chunk's back-face bits four polygons at a time.
 */
#include "game/render/draw/chunk_cull.h"

#include <algorithm>
#include <vector>

#include "game/render/draw/vertex_cache.h"
#include "game/render/math/lanes.h"

namespace {

// The vertex blocks chunk c's polygons use, appended once each, in order.
void AddChunkBlocks(const SceneModel& m, int c, DrawChunks* dc) {
  // Chunk c's blocks run from blockStart[c] to blockStart[c + 1]; `from` is where this chunk's
  // blocks begin.
  const size_t from = dc->blocks.size();
  const int n = static_cast<int>(m.polygons.size());
  for (int i = c * kDrawChunk; i < std::min(n, (c + 1) * kDrawChunk); ++i) {
    const ModelPolygon& p = m.polygons[static_cast<size_t>(i)];
    for (int k = 0; k < p.count; ++k)
      dc->blocks.push_back(m.refs[static_cast<size_t>(p.firstRef + k)].vertex >> kVertexBlockLog2);
  }
  // Sorting and removing duplicates only within this chunk's range leaves earlier chunks
  // untouched, so one block can appear in several chunks.
  std::sort(dc->blocks.begin() + static_cast<std::ptrdiff_t>(from), dc->blocks.end());
  dc->blocks.erase(std::unique(dc->blocks.begin() + static_cast<std::ptrdiff_t>(from), dc->blocks.end()),
                   dc->blocks.end());
  // Build seeds blockStart with {0}, so after chunk c it holds c + 2 entries.
  dc->blockStart.push_back(static_cast<uint32_t>(dc->blocks.size()));
}

void Build(SceneModel* m) {
  DrawChunks& dc = m->chunks;
  const int n = static_cast<int>(m->polygons.size());
  // Rounding up: with a chunk size of 32, 70 polygons give 3 chunks, the last holding 6.
  const int chunks = (n + kDrawChunk - 1) / kDrawChunk;
  dc.boxMin.assign(static_cast<size_t>(chunks), Vec3{0, 0, 0});
  dc.boxMax.assign(static_cast<size_t>(chunks), Vec3{0, 0, 0});
  dc.facing.assign(static_cast<size_t>(chunks), ChunkFacing{});
  // Only triangles get their three vertex indices (see below); every other polygon keeps -1 in
  // each slot.
  dc.corners.assign(static_cast<size_t>(n), PolygonCorners{0, {-1, -1, -1}});
  dc.blockStart.assign(1, 0);
  dc.blocks.clear();
  for (int c = 0; c < chunks; ++c) {
    bool first = true;
    Vec3 mn{0, 0, 0}, mx{0, 0, 0};
    for (int i = c * kDrawChunk; i < std::min(n, (c + 1) * kDrawChunk); ++i) {
      const ModelPolygon& p = m->polygons[static_cast<size_t>(i)];
      PolygonCorners& pc = dc.corners[static_cast<size_t>(i)];
      pc.firstRef = p.firstRef;
      if (p.count == 3)
        for (int k = 0; k < 3; ++k) pc.vertex[k] = m->refs[static_cast<size_t>(p.firstRef + k)].vertex;
      for (int k = 0; k < p.count; ++k) {
        const ModelVertex& v = m->vertices[static_cast<size_t>(m->refs[static_cast<size_t>(p.firstRef + k)].vertex)];
        const Vec3 q{v.x, v.y, v.z};
        // The first corner and the plane normal go into lane j. Lanes past the end of a short last
        // chunk stay zero from the assign, so their dot product is 0 and their bit stays clear.
        if (k == 0) {
          ChunkFacing& f = dc.facing[static_cast<size_t>(c)];
          const Vec3 normal = m->planes[static_cast<size_t>(p.plane)].normal;
          const int j = i - c * kDrawChunk;
          f.nx[j] = normal.x;
          f.ny[j] = normal.y;
          f.nz[j] = normal.z;
          f.cx[j] = q.x;
          f.cy[j] = q.y;
          f.cz[j] = q.z;
        }
        // The chunk's first corner seeds the box; a chunk whose polygons have no corners keeps a
        // zero box.
        mn = first ? q : Vec3Min(mn, q);
        mx = first ? q : Vec3Max(mx, q);
        first = false;
      }
    }
    AddChunkBlocks(*m, c, &dc);
    dc.boxMin[static_cast<size_t>(c)] = mn;
    dc.boxMax[static_cast<size_t>(c)] = mx;
  }
  // The version is recorded last, so PublishedDrawChunks skips rebuilding until the geometry
  // changes again.
  dc.builtFrom = m->geometryVersion;
}

}  // namespace

const DrawChunks* PublishedDrawChunks() {
  const PublishedModel& pm = Published();
  SceneModel* m = pm.model;
  // If any current array differs from the published pointer or count, the result is null rather
  // than chunks built over other arrays.
  if (!m || m->polygons.data() != pm.polygons || static_cast<int>(m->polygons.size()) != pm.polygonCount ||
      m->refs.data() != pm.refs || m->vertices.data() != pm.vertices || m->planes.data() != pm.planes)
    return nullptr;
  if (m->chunks.builtFrom != m->geometryVersion) Build(m);
  return &m->chunks;
}

ChunkView ChunkViewOf(const FrustumPlanes& planes) {
  ChunkView v{};
  for (int p = 0; p < 4; ++p) {
    const Plane& pl = planes.side[p];
    const float n[3] = {pl.normal.x, pl.normal.y, pl.normal.z};
    for (int a = 0; a < 3; ++a) {
      // The normals are widened to double so that the box test adds no float rounding.
      v.n[p][a] = static_cast<double>(n[a]);
      // The sign picks which box corner lies furthest along the normal.
      v.positive[p][a] = n[a] >= 0;
    }
    // A box counts as outside only when even its furthest corner stays below d by more than twice
    // kFarOutside.
    v.limit[p] = static_cast<double>(pl.d) - 2.0 * kFarOutside;
  }
  return v;
}

bool ChunkOutside(const DrawChunks& dc, int chunk, const ChunkView& view) {
  const Vec3 mn = dc.boxMin[static_cast<size_t>(chunk)], mx = dc.boxMax[static_cast<size_t>(chunk)];
  for (int p = 0; p < 4; ++p) {
    // The box corner furthest along the normal, in double: beyond any doubt.
    const double far = view.n[p][0] * (view.positive[p][0] ? mx.x : mn.x) +
                       view.n[p][1] * (view.positive[p][1] ? mx.y : mn.y) +
                       view.n[p][2] * (view.positive[p][2] ? mx.z : mn.z);
    // One rejecting plane is enough; the remaining planes are not tested.
    if (far < view.limit[p]) return true;
  }
  return false;
}

static_assert(kDrawChunk % 4 == 0 && kDrawChunk <= 32, "a chunk's facing mask is one 32-bit word");

uint32_t FrontFacingMask(const ChunkFacing& f, Vec3 eye) {
  const F4 ex = Splat(eye.x), ey = Splat(eye.y), ez = Splat(eye.z);
  uint32_t mask = 0;
  for (int j = 0; j < kDrawChunk; j += 4) {
    // Dot(normal, corner - eye) < 0, as FrontFacing computes it.
    const F4 dot = Load4(f.nx + j) * (Load4(f.cx + j) - ex) + Load4(f.ny + j) * (Load4(f.cy + j) - ey) +
                   Load4(f.nz + j) * (Load4(f.cz + j) - ez);
    // LaneBits yields one bit per lane, and shifting by j places lanes j to j + 3; the
    // static_assert keeps the shift within the 32-bit word.
    mask |= LaneBits(dot < Splat(0.0f)) << j;
  }
  return mask;
}
