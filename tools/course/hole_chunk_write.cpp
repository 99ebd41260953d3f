/*
 * Serialises a hole layout and its mesh as the OBJY13 variant that ReadHoleChunk accepts: the
 * 80-byte header, route and out-of-bounds points, then the model. The model header's totals are
 * counted first so that they agree with the vertices, groups and sprites written after it. Each
 * material's triangles go out as textured, coloured groups, split when there are too many for one.
 */
#include <algorithm>
#include <cmath>

#include "game/media/hash/name_hash.h"
#include "tools/course/hole_chunk.h"
#include "common/bytes/byte_writer.h"
#include "tools/course/materials.h"

namespace course {

namespace {
// A group's polygon count is a 16-bit signed number; bigger materials are
// written as several groups of the same name.
constexpr size_t kMaxGroupPolygons = 32000;

// Bits the reader tests: 1 brings a texture hash and 8 more bytes, 2 three colour bytes.
enum GroupFlags { kTextured = 1, kColourBytes = 2 };
}  // namespace

std::vector<uint8_t> WriteHoleChunk(const HoleLayout& layout, const HoleMesh& mesh) {
  ByteWriter w;
  w.Raw("OBJY13", 6);
  w.U32(kHoleHeaderSize);
  w.U32(uint32_t(layout.def.number));
  w.U32(uint32_t(layout.def.par));
  w.U32(uint32_t(layout.def.yards));
  // Pads the header to byte 40, where the reader looks for the route and out-of-bounds counts.
  w.Zeros(24);
  w.U32(uint32_t(mesh.route.size()));
  w.U32(uint32_t(layout.ob.size()));
  for (double r : layout.rect) w.F32(float(r));
  w.Zeros(8 + 8);
  for (const auto& p : mesh.route)
    for (float c : p) w.F32(c);
  for (const Vec2& v : layout.ob) {
    // Out-of-bounds points are stored as 16-bit whole yards; any fraction is dropped.
    w.I16(int(v.x));
    w.I16(int(v.z));
  }

  size_t groups = 0, polygons = 0, points = 0, sprites = 0;
  for (const auto& tris : mesh.triangles) {
    // Round-up division: 70000 triangles make 3 groups, of 32000, 32000 and 6000.
    groups += (tris.size() + kMaxGroupPolygons - 1) / kMaxGroupPolygons;
    polygons += tris.size();
  }
  for (const SpriteSet& s : mesh.sprites)
    if (!s.points.empty()) {
      ++sprites;
      points += s.points.size();
    }
  // The vertex count doubles as the texture-coordinate count. Corners are three per triangle, and
  // sprite sets with no points are counted as none, matching the loop below that skips them.
  const int32_t header[10] = {0,
                              int32_t(mesh.vertices.size()),
                              int32_t(mesh.vertices.size()),
                              int32_t(polygons),
                              int32_t(groups),
                              int32_t(polygons * 3),
                              0,
                              0,
                              int32_t(sprites),
                              int32_t(points)};
  for (int32_t v : header) w.I32(v);
  // The 40 extra model-header bytes the reader skips for variant 3.
  w.Zeros(40);
  for (const MeshVertex& v : mesh.vertices) {
    w.F32(v.x);
    w.F32(v.y);
    w.F32(v.z);
    w.U8(v.light);
  }
  for (int m = 0; m < kMaterialCount; ++m) {
    const auto& tris = mesh.triangles[m];
    for (size_t first = 0; first < tris.size(); first += kMaxGroupPolygons) {
      size_t count = std::min(kMaxGroupPolygons, tris.size() - first);
      Colour c = MaterialColour(m);
      w.I16(kTextured | kColourBytes);
      w.U32(NameHash(MaterialName(m)));
      // Colour bytes go blue, green, red.
      w.U8(uint32_t(std::lround(c.b * 255)));
      w.U8(uint32_t(std::lround(c.g * 255)));
      w.U8(uint32_t(std::lround(c.r * 255)));
      w.U32(NameHash(MaterialName(m)));  // each material has its own texture
      // This and the next zero word are the 8 bytes the reader skips after the texture hash.
      w.U32(0);
      w.U32(0);
      w.U32(0);  // group flags: shown
      w.I16(int(count));
      for (size_t t = first; t < first + count; ++t) {
        w.U8(3);
        for (int v : tris[t]) w.I16(v);
      }
    }
  }
  for (const SpriteSet& s : mesh.sprites) {
    if (s.points.empty()) continue;
    w.U32(NameHash(s.name.c_str()));
    w.U32(NameHash(s.texture.c_str()));
    w.U32(0);
    w.U32(uint32_t(s.points.size()));
    w.F32(s.halfWidth);
    w.F32(s.height);
    for (const auto& p : s.points)
      for (float c : p) w.F32(c);
  }
  return w.bytes;
}

}  // namespace course
