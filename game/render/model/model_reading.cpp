/*
 * Shared steps of the model readers: reading a group's polygon corner lists, checking header
 * counts against the bytes left, reading sprite points and testing floats for finiteness. Each
 * reads through ByteReader, stops once it has failed, and appends to the SceneModel's arrays.
 */
#include "game/render/model/model_reading.h"

#include <cmath>

bool ReadGroupPolygons(ByteReader& in, SceneModel* m, PolygonGroup* g, CornerTex tex, Vec3* boxMin,
                       Vec3* boxMax) {
  const int count = in.i16();
  if (!in.ok() || count < 0) return false;
  // The group's polygons are the ones appended from the current end of the array.
  g->firstPolygon = static_cast<int32_t>(m->polygons.size());
  g->polygonCount = 0;
  // k comes from a u8, so it is at most 255 and the 256 slots always hold the corners read.
  VertexRef corners[256];
  for (int p = 0; p < count; ++p) {
    const int k = in.u8();
    for (int c = 0; c < k; ++c) {
      corners[c].vertex = in.i16();
      // The texture index is read from the file, equals the vertex index, or is -1.
      corners[c].texCoord = tex == CornerTex::kInFile ? in.i16() : (tex == CornerTex::kIsVertex ? corners[c].vertex : -1);
    }
    if (!in.ok()) return false;
    // Polygons with fewer than 3 or too many corners are read past and dropped, and are not
    // counted.
    if (k < 3 || k > kMaxPolygonCorners) continue;
    if (!AddPolygon(m, corners, k, boxMin, boxMax)) return false;
    g->polygonCount++;
  }
  return true;
}

bool ModelHeaderPlausible(const ModelHeader& hd, size_t left, size_t vertexBytes) {
  // Field 6 is not checked.
  for (int i = 1; i < 10; ++i)
    if (i != 6 && hd.h[i] < 0) return false;
  // Comparing against left / each avoids overflowing n * each: with 100 bytes left and 12 bytes
  // each, at most 8 fit.
  auto fits = [left](int32_t n, size_t each) { return static_cast<size_t>(n) <= left / each; };
  return fits(hd.h[1], vertexBytes) && fits(hd.h[2], 8) && fits(hd.h[3], 1) && fits(hd.h[4], 4) &&
         fits(hd.h[5], 2) && fits(hd.h[8], 4) && fits(hd.h[9], 12);
}

bool ReadSpritePoints(ByteReader& in, uint32_t count, float halfWidth, float height, int pointRoom, SceneModel* m,
                      SpriteRecord* s) {
  // Each point takes 12 bytes, and the total must stay within pointRoom points.
  if (!in.ok() || count > in.left() / 12 || count > static_cast<size_t>(pointRoom) - m->spritePoints.size())
    return false;
  s->firstPoint = static_cast<int32_t>(m->spritePoints.size());
  s->pointCount = static_cast<int32_t>(count);
  for (uint32_t p = 0; p < count; ++p) {
    float xyz[3] = {in.f32(), in.f32(), in.f32()};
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
