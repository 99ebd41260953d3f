/*
 * Parses an OBJB object library from a byte buffer into a SceneModel, in this order: magic, header
 * words, name strings, vertices, texture coordinates, polygon groups and sprites. Each count comes
 * from the header and is checked before ModelAllocate sizes the model. Read does the parsing and
 * leaves a partly filled model when it fails. ReadObjectLibrary then releases that model, or
 * publishes it when parsing succeeds. ReadObjectFile only loads a whole file into memory and hands
 * it on.
 */
#include "game/world/objects/object_reader.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/media/hash/name_hash.h"
#include "game/world/model/model_reading.h"
#include "game/world/model/publish.h"

namespace {

constexpr int kGroupTextured = 1, kGroupColoured = 2;
constexpr float kSpriteHalfWidth = 2.015f, kSpriteHeight = 2.04f;

// Values within 0.00001 of zero become exactly 0.
float Snap(float v) { return std::fabs(v) < 0.00001f ? 0.0f : v; }

bool ReadGroups(ByteReader& in, int count, const char* lastTexture, const TextureTable& tex, SceneModel* m) {
  // Kept outside the loop, so a group without the coloured flag reuses the colour of the group
  // before it. The colour is 0 until a colour is read.
  uint32_t colour = 0;
  for (int gi = 0; gi < count; ++gi) {
    PolygonGroup g{};
    const int flags = in.I16();
    const char* name = in.Str();
    if (!name) return false;
    g.nameHash = NameHash(name);
    if (flags & kGroupColoured) {
      uint8_t c0 = in.U8(), c1 = in.U8(), c2 = in.U8();
      // Packs three bytes into 5-5-5 bits with the third byte highest. For example, 255, 0, 0
      // gives 31, and 0, 0, 255 gives 31<<10 = 0x7C00.
      colour = static_cast<uint32_t>((c2 >> 3) << 10 | (c1 >> 3) << 5 | (c0 >> 3));
    }
    g.colour = colour;
    if (flags & kGroupTextured) {
      lastTexture = in.Str();
      if (!lastTexture) return false;
    }
    // An untextured group takes whatever texture name was read last.
    g.texture = lastTexture ? TextureFind(tex, NameHash(lastTexture)) : -1;
    if (!in.Ok()) return false;
    Vec3 bmin{0, 0, 0}, bmax{0, 0, 0};
    // Only groups with the textured flag read corner texture coordinates from the file.
    if (!ReadGroupPolygons(in, m, &g, (flags & kGroupTextured) ? CornerTex::kInFile : CornerTex::kNone, &bmin, &bmax))
      return false;
    m->groups.push_back(g);
  }
  return true;
}

bool ReadSprites(ByteReader& in, int count, int pointRoom, const TextureTable& tex, SceneModel* m) {
  for (int si = 0; si < count; ++si) {
    SpriteRecord s{};
    const char* name = in.Str();
    const char* texName = in.Str();
    if (!name || !texName) return false;
    s.nameHash = NameHash(name);
    s.texture = TextureFind(tex, NameHash(texName));
    int32_t c = in.I32();
    if (c < 0) {
      in.I32();  // a negative count carries one more word
      // INT32_MIN cannot be negated within int32_t, so it is refused. A count of -3 reads 3
      // points, after the extra word is skipped.
      if (c == INT32_MIN) return false;
      c = -c;
    }
    if (!ReadSpritePoints(in, static_cast<uint32_t>(c), kSpriteHalfWidth, kSpriteHeight, pointRoom, m, &s))
      return false;
    m->sprites.push_back(s);
  }
  return in.Ok();
}

bool Read(ByteReader& in, const TextureTable& tex, SceneModel* m) {
  const uint8_t* magic = in.Bytes(4);
  if (!magic || std::memcmp(magic, "OBJB", 4) != 0) return false;
  ModelHeader hd;
  // All header words are read before anything is checked; a buffer that is too short shows up as
  // !in.Ok().
  for (int32_t& v : hd.h) v = in.I32();
  // Each string pair holds at least its two terminators.
  if (!in.Ok() || hd.h[7] < 0 || static_cast<size_t>(hd.h[7]) > in.Left() / 2 ||
      !ModelHeaderPlausible(hd, in.Left(), 12, kObjectHeaderWords))
    return false;
  const char* lastTexture = nullptr;
  // h[7] pairs make 2 × h[7] strings. The loop leaves lastTexture at the final string, and
  // untextured groups before the first textured group use that name.
  for (int64_t i = 0; i < static_cast<int64_t>(hd.h[7]) * 2; ++i) {
    lastTexture = in.Str();
    if (!lastTexture) return false;
  }
  // Checked again because reading the strings used up bytes.
  if (!ModelHeaderPlausible(hd, in.Left(), 12, kObjectHeaderWords)) return false;
  if (!ModelAllocate(m, ModelCounts{hd.h[1], hd.h[2], hd.h[3], hd.h[4], hd.h[5], hd.h[8], hd.h[9]})) return false;
  for (auto& v : m->vertices) {
    float xyz[3] = {in.F32(), in.F32(), in.F32()};
    if (!in.Ok() || !AllFinite(xyz, 3)) return false;
    v.x = Snap(xyz[0]);
    v.y = Snap(xyz[1]);
    v.z = Snap(xyz[2]);
  }
  // Texture coordinates are kept as read; unlike vertices, they get no finiteness test.
  for (auto& t : m->texCoords) {
    t.u = in.F32();
    t.v = in.F32();
  }
  if (!in.Ok()) return false;
  if (!ReadGroups(in, hd.h[4], lastTexture, tex, m)) return false;
  if (!ReadSprites(in, hd.h[8], hd.h[9], tex, m)) return false;
  m->polygonFirst = m->vertexFirst = m->spritePointFirst = 0;
  m->polygonEnd = static_cast<int>(m->polygons.size());
  // The vertex end comes from the header count, while the polygon and sprite point ends come from
  // what the readers appended.
  m->vertexEnd = hd.h[1];
  m->spritePointEnd = static_cast<int>(m->spritePoints.size());
  // The model box is the union of the boxes that GroupBox gives. A group without a box is skipped,
  // and with no boxes at all the box is not set here.
  bool any = false;
  for (const auto& g : m->groups) {
    Vec3 mn, mx;
    if (!GroupBox(*m, g, &mn, &mx)) continue;
    m->boxMin = any ? Vec3Min(m->boxMin, mn) : mn;
    m->boxMax = any ? Vec3Max(m->boxMax, mx) : mx;
    any = true;
  }
  return true;
}

}  // namespace

bool ReadObjectLibrary(const uint8_t* data, size_t size, const TextureTable& textures, SceneModel* out) {
  if (!data) return false;
  ByteReader in(data, size);
  if (!Read(in, textures, out)) {
    ModelRelease(out);
    return false;
  }
  PublishModel(out);
  return true;
}

bool ReadObjectFile(const char* path, const TextureTable& textures, SceneModel* out) {
  std::FILE* f = path ? std::fopen(path, "rb") : nullptr;
  if (!f) return false;
  std::vector<uint8_t> bytes;
  uint8_t buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
  std::fclose(f);
  // An empty file fails, either at the null data check or at the magic.
  return ReadObjectLibrary(bytes.data(), bytes.size(), textures, out);
}
