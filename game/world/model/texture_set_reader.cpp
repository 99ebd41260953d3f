// The texture-set reader (the member "texture.raw" of the data file, the
// file "texture.dat" and a course's "EXTX" chunk share this layout).
#include <algorithm>

#include "common/bytes/byte_reader.h"
#include "game/world/model/texture_table.h"

namespace {

constexpr uint8_t kSetMagic = 17;
constexpr uint8_t kSet16 = 22, kSet8Shared = 34, kSet8Own = 51;

uint16_t Pack565(uint8_t r, uint8_t g, uint8_t b) {
  return static_cast<uint16_t>((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3));
}

void Convert(TextureEntry* e, const std::vector<uint16_t>& palette) {
  e->texels.resize(e->indices.size());
  for (size_t i = 0; i < e->indices.size(); ++i) {
    uint8_t c = e->indices[i];
    e->texels[i] = c < palette.size() ? palette[c] : 0;  // an index past the palette is black
  }
}

}  // namespace

bool TextureReadSet(TextureTable* t, const uint8_t* data, size_t size, bool reserve) {
  ByteReader in(data, size);
  if (in.U8() != kSetMagic || !in.Ok()) return false;
  const uint8_t type = in.U8();
  if (type != kSet16 && type != kSet8Shared && type != kSet8Own) return false;
  const int count = in.U16();
  if (!in.Ok()) return false;
  if (type == kSet8Shared) {
    const int n = in.U16();
    const uint8_t* p = in.Bytes(static_cast<size_t>(n) * 3);
    if (!p) return false;
    t->setPalette.resize(static_cast<size_t>(n));
    // Entries are red, green, blue.
    for (int i = 0; i < n; ++i) t->setPalette[static_cast<size_t>(i)] = Pack565(p[i * 3], p[i * 3 + 1], p[i * 3 + 2]);
  }
  // Room for the set's images, but never more than its bytes could describe
  // (an image takes at least 8 bytes), so a damaged count reserves little.
  if (reserve) t->entries.reserve(t->entries.size() + std::min(static_cast<size_t>(count), in.Left() / 8));
  for (int img = 0; img < count; ++img) {
    const int w = in.U16(), h = in.U16();
    const uint32_t hash = in.U32();
    std::vector<uint16_t> ownPalette;
    if (type == kSet8Own) {
      const int n = in.U16();
      const uint8_t* p = in.Bytes(static_cast<size_t>(n) * 2);
      if (!p) return false;
      ownPalette.resize(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i)
        ownPalette[static_cast<size_t>(i)] = static_cast<uint16_t>(p[i * 2] | p[i * 2 + 1] << 8);
    }
    const size_t texels = static_cast<size_t>(w) * static_cast<size_t>(h);
    const uint8_t* px = in.Bytes(texels * (type == kSet16 ? 2 : 1));
    if (!px) return false;      // the set ends inside this image
    if (texels == 0) continue;  // an empty image would give a texel mask of -1: skipped
    TextureEntry& e = t->entries[static_cast<size_t>(TextureAdd(t, hash))];
    e.attached = 0;
    e.width = w;
    e.height = h;
    e.log2Width = Log2Width(w);
    if (type == kSet16) {
      e.format = kTexRgb565;
      e.indices.clear();
      e.palette.clear();
      e.texels.resize(texels);
      for (size_t i = 0; i < texels; ++i) e.texels[i] = static_cast<uint16_t>(px[i * 2] | px[i * 2 + 1] << 8);
    } else {
      e.indices.assign(px, px + texels);
      if (type == kSet8Own) {
        e.format = kTexPaletteOwn;
        e.palette = std::move(ownPalette);
        Convert(&e, e.palette);
      } else {
        e.format = kTexPaletteSet;
        e.palette.clear();
        Convert(&e, t->setPalette);
      }
    }
  }
  return true;
}
