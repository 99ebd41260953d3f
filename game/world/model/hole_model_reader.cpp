/*
 * Reads a hole terrain model. HoleModelVariant turns the tag into a variant. ReadHoleModel then
 * reads the header, checks its counts against the bytes left and sizes the model. It then reads
 * vertices, texture coordinates, groups with their polygons, and sprites with their points, in
 * that order. The variant sets the header padding, the vertex size, how corners index texture
 * coordinates and whether groups carry flags.
 */
#include "game/world/model/hole_model_reader.h"

#include <cstring>

#include "game/world/math/truncate.h"
#include "game/world/model/model_reading.h"

int HoleModelVariant(const char* tag6) {
  if (!tag6 || std::memcmp(tag6, "OBJY1", 5) != 0) return -1;
  if (tag6[5] < '0' || tag6[5] > '3') return -1;
  return tag6[5] - '0';
}

namespace {

constexpr int kGroupTextured = 1, kGroupColourBytes = 2, kGroupColourWord = 8;

bool ReadGroups(ByteReader& in, int variant, int count, const TextureTable& tex, SceneModel* m, Vec3* bmin,
                Vec3* bmax) {
  // The texture hash, its presence flag and the colour persist across groups. A group without
  // colour flags inherits the previous group's colour. Once any group is textured, later
  // untextured groups still look up that last hash.
  bool haveTexture = false;
  uint32_t textureHash = 0;
  uint32_t colour = 0;
  for (int gi = 0; gi < count; ++gi) {
    PolygonGroup g{};
    const int flags = in.I16();
    g.nameHash = in.U32();
    if (flags & kGroupColourBytes) {
      uint8_t c0 = in.U8(), c1 = in.U8(), c2 = in.U8();
      // Keeps the top five bits of each byte, with the third byte highest: bytes (8, 16, 248) give
      // 31<<10 | 2<<5 | 1 = 31809.
      colour = static_cast<uint32_t>((c2 >> 3) << 10 | (c1 >> 3) << 5 | (c0 >> 3));
    }
    // When both colour flags are set, the word read after the bytes wins.
    if (flags & kGroupColourWord) colour = in.U32();
    g.colour = colour;
    if (flags & kGroupTextured) {
      textureHash = in.U32();
      haveTexture = true;
      g.extra[0] = in.U32();
      g.extra[1] = in.U32();
    }
    g.texture = haveTexture ? TextureFind(tex, textureHash) : -1;
    if (variant >= 2) g.flags = in.U32();
    if (!in.Ok()) return false;
    CornerTex ct =
        !(flags & kGroupTextured) ? CornerTex::kNone : (variant == 0 ? CornerTex::kInFile : CornerTex::kIsVertex);
    if (!ReadGroupPolygons(in, m, &g, ct, bmin, bmax)) return false;
    m->groups.push_back(g);
  }
  return true;
}

bool ReadSprites(ByteReader& in, int count, int pointRoom, const TextureTable& tex, SceneModel* m) {
  for (int si = 0; si < count; ++si) {
    SpriteRecord s{};
    s.nameHash = in.U32();
    s.texture = TextureFind(tex, in.U32());
    s.fileWord = in.U32();
    const uint32_t points = in.U32();
    float hw = in.F32(), h = in.F32();
    // A sprite size of 5 by 6 after TruncClamp is replaced by 8.5 by 14.
    if (TruncClamp(hw, 1000) == 5 && TruncClamp(h, 1000) == 6) {
      hw = 8.5f;
      h = 14.0f;
    }
    if (!ReadSpritePoints(in, points, hw, h, pointRoom, m, &s)) return false;
    m->sprites.push_back(s);
  }
  return in.Ok();
}

bool Read(ByteReader& in, int variant, const TextureTable& tex, SceneModel* m) {
  ModelHeader hd;
  for (int32_t& v : hd.h) v = in.I32();
  if (!in.Ok()) return false;
  if (variant >= 1 && !in.Skip(40)) return false;
  const size_t vertexBytes = variant == 3 ? 13 : 12;
  // H0, H6 and H7 are never read; H2 only by the first variant (the later
  // ones keep one pair per vertex).
  unsigned used = kObjectHeaderWords & ~kHeaderWord(7);
  if (variant >= 1) used &= ~kHeaderWord(2);
  if (!ModelHeaderPlausible(hd, in.Left(), vertexBytes, used)) return false;
  const int nv = hd.h[1];
  const int nt = variant >= 1 ? nv : hd.h[2];
  if (!ModelAllocate(m, ModelCounts{nv, nt, hd.h[3], hd.h[4], hd.h[5], hd.h[8], hd.h[9]})) return false;
  for (auto& v : m->vertices) {
    float xyz[3] = {in.F32(), in.F32(), in.F32()};
    v.intensity = variant == 3 ? in.U8() : 0;
    // Any vertex with a non-finite coordinate fails the whole read.
    if (!in.Ok() || !AllFinite(xyz, 3)) return false;
    v.x = xyz[0];
    v.y = xyz[1];
    v.z = xyz[2];
  }
  if (variant == 0)
    for (auto& t : m->texCoords) {
      t.u = in.F32();
      t.v = in.F32();
    }
  if (!in.Ok()) return false;
  // The running box starts at the origin, so the hole's box always holds it.
  Vec3 bmin{0, 0, 0}, bmax{0, 0, 0};
  if (!ReadGroups(in, variant, hd.h[4], tex, m, &bmin, &bmax)) return false;
  if (!ReadSprites(in, hd.h[8], hd.h[9], tex, m)) return false;
  m->boxMin = bmin;
  m->boxMax = bmax;
  m->polygonFirst = m->vertexFirst = m->spritePointFirst = 0;
  m->polygonEnd = static_cast<int>(m->polygons.size());
  m->vertexEnd = nv;
  m->spritePointEnd = static_cast<int>(m->spritePoints.size());
  return true;
}

}  // namespace

bool ReadHoleModel(const uint8_t* data, size_t size, int variant, const TextureTable& textures, SceneModel* out,
                   size_t* consumed) {
  // Zeroed first so that a failed read reports nothing consumed.
  if (consumed) *consumed = 0;
  if (!data || variant < 0 || variant > 3) return false;
  ByteReader in(data, size);
  if (!Read(in, variant, textures, out)) {
    // Released so that a partly filled model never survives a failure.
    ModelRelease(out);
    return false;
  }
  if (consumed) *consumed = in.Pos();
  return true;
}
