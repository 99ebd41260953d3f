/*
 * Holds the reading steps both model readers share: checking the header before allocation, reading
 * each group's polygon list and reading sprite points. Each step pulls from one ByteReader and
 * fails on damaged data.
 */
#include "game/world/model/model_reading.h"

#include <cmath>

bool ReadGroupPolygons(ByteReader& in, SceneModel* m, PolygonGroup* g, CornerTex tex, Vec3* boxMin, Vec3* boxMax) {
  const int count = in.I16();
  if (!in.Ok() || count < 0) return false;
  g->firstPolygon = static_cast<int32_t>(m->polygons.size());
  g->polygonCount = 0;
  // A corner count is one byte, so 256 slots hold any polygon, which lets oversize polygons be
  // read through and then skipped.
  VertexRef corners[256];
  for (int p = 0; p < count; ++p) {
    const int k = in.U8();
    for (int c = 0; c < k; ++c) {
      corners[c].vertex = in.I16();
      corners[c].texCoord =
          tex == CornerTex::kInFile ? in.I16() : (tex == CornerTex::kIsVertex ? corners[c].vertex : -1);
    }
    if (!in.Ok()) return false;
    if (k < 3 || k > kMaxPolygonCorners) continue;
    if (!AddPolygon(m, corners, k, boxMin, boxMax)) return false;
    g->polygonCount++;
  }
  return true;
}

bool ModelHeaderPlausible(const ModelHeader& hd, size_t left, size_t vertexBytes, unsigned usedWords) {
  // The least bytes one item of each count takes (0: no room checked).
  const size_t each[10] = {0, vertexBytes, 8, 1, 4, 2, 0, 0, 4, 12};
  for (int i = 0; i < 10; ++i) {
    if (!(usedWords & kHeaderWord(i))) continue;
    if (hd.h[i] < 0) return false;
    // Dividing the bytes left instead of multiplying the count avoids overflow: with 120 bytes
    // left and 12-byte vertices, at most 10 vertices pass.
    if (each[i] && static_cast<size_t>(hd.h[i]) > left / each[i]) return false;
  }
  return true;
}

bool ReadSpritePoints(ByteReader& in, uint32_t count, float halfWidth, float height, int pointRoom, SceneModel* m,
                      SpriteRecord* s) {
  // Each point takes 12 bytes, so the count cannot pass what the data holds.
  if (!in.Ok() || count > in.Left() / 12 || count > static_cast<size_t>(pointRoom) - m->spritePoints.size())
    return false;
  s->firstPoint = static_cast<int32_t>(m->spritePoints.size());
  s->pointCount = static_cast<int32_t>(count);
  for (uint32_t p = 0; p < count; ++p) {
    float xyz[3] = {in.F32(), in.F32(), in.F32()};
    if (!AllFinite(xyz, 3)) return false;
    m->spritePoints.push_back(SpritePoint{{xyz[0], xyz[1], xyz[2]}, halfWidth, height});
  }
  return true;
}

bool AllFinite(const float* v, int n) {
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i])) return false;
  return true;
}
