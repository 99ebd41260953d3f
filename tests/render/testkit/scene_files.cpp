/*
 * Serialises a SceneSpec into the little-endian byte layouts of the hole-model, object-library and
 * texture-set formats, so tests can build fixtures byte by byte. Each writer appends into an Out
 * buffer. Header counts come from HeaderFor unless the caller passes its own SpecHeader, which
 * lets a test declare counts that disagree with the data written after them. Names are hashed with
 * NameHash in hole models and texture sets, but written as zero-terminated strings in the object
 * library.
 */
#include "tests/render/testkit/scene_files.h"

#include <cstring>

#include "game/media/hash/name_hash.h"

namespace {

// Appends little-endian values: u16 and u32 are built from u8 calls, low byte first, so
// u32(0x11223344) emits 44 33 22 11. f32 writes the float's raw bit pattern.
struct Out {
  Bytes b;
  void u8(uint32_t v) { b.push_back(static_cast<uint8_t>(v)); }
  void u16(uint32_t v) {
    u8(v);
    u8(v >> 8);
  }
  void u32(uint32_t v) {
    u16(v);
    u16(v >> 16);
  }
  void f32(float f) {
    uint32_t v;
    std::memcpy(&v, &f, 4);
    u32(v);
  }
  void str(const std::string& s) {
    b.insert(b.end(), s.begin(), s.end());
    u8(0);
  }
};

// Sums the vertex counts of every polygon in every group; this fills the header's corner word.
int Corners(const SceneSpec& s) {
  int n = 0;
  for (const auto& g : s.groups)
    for (const auto& p : g.polygons) n += static_cast<int>(p.vertices.size());
  return n;
}

int Polygons(const SceneSpec& s) {
  int n = 0;
  for (const auto& g : s.groups) n += static_cast<int>(g.polygons.size());
  return n;
}

int Points(const SceneSpec& s) {
  int n = 0;
  for (const auto& sp : s.sprites) n += static_cast<int>(sp.points.size());
  return n;
}

}  // namespace

// Only words 1 to 5, 8 and 9 are filled; words 0, 6 and 7 stay zero, and the variant is ignored.
// Word 2 counts u, v pairs, so six uv floats give 3.
SpecHeader HeaderFor(const SceneSpec& s, int) {
  SpecHeader h{};
  h.h[1] = static_cast<int32_t>(s.vertices.size());
  h.h[2] = static_cast<int32_t>(s.uv.size() / 2);
  h.h[3] = Polygons(s);
  h.h[4] = static_cast<int32_t>(s.groups.size());
  h.h[5] = Corners(s);
  h.h[8] = static_cast<int32_t>(s.sprites.size());
  h.h[9] = Points(s);
  return h;
}

Bytes WriteHoleModel(const SceneSpec& s, int variant, const SpecHeader* header) {
  Out o;
  const SpecHeader hd = header ? *header : HeaderFor(s, variant);
  for (int32_t v : hd.h) o.u32(static_cast<uint32_t>(v));
  // From variant 1 on, 40 zero bytes sit between the header and the vertices.
  if (variant >= 1)
    for (int i = 0; i < 40; ++i) o.u8(0);
  for (size_t i = 0; i < s.vertices.size(); ++i) {
    o.f32(s.vertices[i].x);
    o.f32(s.vertices[i].y);
    o.f32(s.vertices[i].z);
    // A missing intensity is written as 255, so variant 3 always has one byte per vertex, even
    // when the spec has fewer intensities than vertices.
    if (variant == 3) o.u8(i < s.intensity.size() ? s.intensity[i] : 255);
  }
  if (variant == 0)
    for (float f : s.uv) o.f32(f);
  for (const auto& g : s.groups) {
    // Bit 0 marks textured and bit 1 marks coloured; the colour bytes and the texture block that
    // follow are written only when their bit is set, in that order.
    o.u16((g.textured ? 1 : 0) | (g.coloured ? 2 : 0));
    o.u32(NameHash(g.name.c_str()));
    if (g.coloured) {
      o.u8(g.colour[0]);
      o.u8(g.colour[1]);
      o.u8(g.colour[2]);
    }
    if (g.textured) {
      o.u32(NameHash(g.texture.c_str()));
      o.u32(0);
      o.u32(0);
    }
    if (variant >= 2) o.u32(g.flagsWord);
    o.u16(static_cast<uint32_t>(g.polygons.size()));
    for (const auto& p : g.polygons) {
      o.u8(static_cast<uint32_t>(p.vertices.size()));
      for (size_t k = 0; k < p.vertices.size(); ++k) {
        o.u16(static_cast<uint32_t>(p.vertices[k]));
        // Only variant 0 gives each textured corner its own uv index; when texCoords is short, the
        // vertex index is used instead.
        if (g.textured && variant == 0)
          o.u16(static_cast<uint32_t>(k < p.texCoords.size() ? p.texCoords[k] : p.vertices[k]));
      }
    }
  }
  for (const auto& sp : s.sprites) {
    o.u32(NameHash(sp.name.c_str()));
    o.u32(NameHash(sp.texture.c_str()));
    o.u32(0);
    o.u32(static_cast<uint32_t>(sp.points.size()));
    o.f32(sp.halfWidth);
    o.f32(sp.height);
    for (const Vec3& p : sp.points) {
      o.f32(p.x);
      o.f32(p.y);
      o.f32(p.z);
    }
  }
  return o.b;
}

// Uses the group layout of the hole model, but after a four-byte OBJB tag, with names as strings
// and no flags word. Here a short texCoords falls back to index 0.
Bytes WriteObjectLibrary(const SceneSpec& s, const SpecHeader* header) {
  Out o;
  o.b = {'O', 'B', 'J', 'B'};
  const SpecHeader hd = header ? *header : HeaderFor(s, 0);
  for (int32_t v : hd.h) o.u32(static_cast<uint32_t>(v));
  // Word 7 sets how many name pairs are written. HeaderFor leaves it at zero, so pairs appear only
  // when the caller's header sets that word.
  for (int i = 0; i < hd.h[7]; ++i) {
    o.str("pairtex");
    o.str("pairsecond");
  }
  for (const Vec3& v : s.vertices) {
    o.f32(v.x);
    o.f32(v.y);
    o.f32(v.z);
  }
  for (float f : s.uv) o.f32(f);
  for (const auto& g : s.groups) {
    o.u16((g.textured ? 1 : 0) | (g.coloured ? 2 : 0));
    o.str(g.name);
    if (g.coloured) {
      o.u8(g.colour[0]);
      o.u8(g.colour[1]);
      o.u8(g.colour[2]);
    }
    if (g.textured) o.str(g.texture);
    o.u16(static_cast<uint32_t>(g.polygons.size()));
    for (const auto& p : g.polygons) {
      o.u8(static_cast<uint32_t>(p.vertices.size()));
      for (size_t k = 0; k < p.vertices.size(); ++k) {
        o.u16(static_cast<uint32_t>(p.vertices[k]));
        if (g.textured) o.u16(static_cast<uint32_t>(k < p.texCoords.size() ? p.texCoords[k] : 0));
      }
    }
  }
  for (const auto& sp : s.sprites) {
    o.str(sp.name);
    o.str(sp.texture);
    const int32_t c = static_cast<int32_t>(sp.points.size());
    // The count is written as the two's complement of the point count and followed by one more
    // word; all points are still written after it.
    if (sp.negativeCount) {
      o.u32(static_cast<uint32_t>(-c));
      o.u32(0xDEADBEEF);
    } else {
      o.u32(static_cast<uint32_t>(c));
    }
    for (const Vec3& p : sp.points) {
      o.f32(p.x);
      o.f32(p.y);
      o.f32(p.z);
    }
  }
  return o.b;
}

// Writes a leading byte 17, the type and the image count, then a shared palette for type 34
// (entries are bytes / 3). Each image follows with its size, name hash and, for type 51, its own
// palette. Pixels are 16-bit for type 22 and a single low byte otherwise.
Bytes WriteTextureSet(int type, const std::vector<SpecImage>& images, const std::vector<uint8_t>& setPalette) {
  Out o;
  o.u8(17);
  o.u8(static_cast<uint32_t>(type));
  o.u16(static_cast<uint32_t>(images.size()));
  if (type == 34) {
    o.u16(static_cast<uint32_t>(setPalette.size() / 3));
    for (uint8_t c : setPalette) o.u8(c);
  }
  for (const auto& im : images) {
    o.u16(static_cast<uint32_t>(im.width));
    o.u16(static_cast<uint32_t>(im.height));
    o.u32(NameHash(im.name.c_str()));
    if (type == 51) {
      o.u16(static_cast<uint32_t>(im.palette.size()));
      for (uint16_t c : im.palette) o.u16(c);
    }
    for (uint16_t p : im.pixels) {
      if (type == 22)
        o.u16(p);
      else
        o.u8(p);
    }
  }
  return o.b;
}

// Cell parity picks the colour. With cell 8, pixel (9, 3) lies in cell (1, 0), an odd sum, so it
// gets b; pixel (0, 0) gets a.
SpecImage Checker(const std::string& name, int size, int cell, uint16_t a, uint16_t b) {
  SpecImage im{name, size, size, {}, {}};
  im.pixels.resize(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) im.pixels[static_cast<size_t>(y) * size + x] = ((x / cell + y / cell) & 1) ? b : a;
  return im;
}
