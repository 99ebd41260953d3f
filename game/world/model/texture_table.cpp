/*
 * Keeps every texture in one vector and finds entries by name hash with a linear scan, so the
 * index that TextureAdd or TextureFind returns is how the rest of the program reaches an entry.
 * TextureAttach fills an existing entry with pixels the program supplies, turning 8-bit pixels
 * into 16-bit texels through the table's set palette. TextureReleaseAll empties both vectors.
 */
#include "game/world/model/texture_table.h"

#include <cstring>

int TextureFind(const TextureTable& t, uint32_t hash) {
  for (size_t i = 0; i < t.entries.size(); ++i)
    if (t.entries[i].nameHash == hash) return static_cast<int>(i);
  // -1 when no entry carries the hash; the first match wins if a hash appears twice.
  return -1;
}

int TextureAdd(TextureTable* t, uint32_t hash) {
  int i = TextureFind(*t, hash);
  if (i >= 0) return i;
  // The table grows five entries at a time.
  if (t->entries.size() == t->entries.capacity()) t->entries.reserve(t->entries.capacity() + 5);
  t->entries.emplace_back();
  t->entries.back().nameHash = hash;
  return static_cast<int>(t->entries.size()) - 1;
}

int Log2Width(int width) {
  // Rounds down. For width 100 the halvings are 50, 25, 12, 6, 3, 1, so the result is 6. A width
  // of 1, 0 or any negative width gives 0.
  int n = 0;
  while (width > 1) {
    width >>= 1;
    ++n;
  }
  return n;
}

bool TextureAttach(TextureTable* t, int index, const void* pixels, int width, int height, int bitsPerPixel,
                   int log2Width) {
  if (index < 0 || index >= static_cast<int>(t->entries.size()) || !pixels || width <= 0 || height <= 0) return false;
  if (bitsPerPixel != 8 && bitsPerPixel != 16) return false;
  TextureEntry& e = t->entries[static_cast<size_t>(index)];
  const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
  e.attached = -1;
  e.width = width;
  e.height = height;
  e.log2Width = log2Width;
  e.palette.clear();
  e.texels.resize(n);
  if (bitsPerPixel == 16) {
    e.format = kTexRgb565;
    e.indices.clear();
    std::memcpy(e.texels.data(), pixels, n * 2);
  } else {
    e.format = kTexPaletteSet;
    const uint8_t* p = static_cast<const uint8_t*>(pixels);
    e.indices.assign(p, p + n);
    for (size_t i = 0; i < n; ++i) {
      uint8_t c = p[i];
      // An index beyond the set palette becomes a grey made from the index itself. For example, c
      // = 255 gives 31<<11 | 63<<5 | 31 = 0xFFFF, and c = 0 gives 0.
      e.texels[i] = c < t->setPalette.size() ? t->setPalette[c]
                                             : static_cast<uint16_t>((c >> 3) << 11 | (c >> 2) << 5 | (c >> 3));
    }
  }
  return true;
}

void TextureReleaseAll(TextureTable* t) {
  t->entries.clear();
  // clear keeps the capacity, and shrink_to_fit also lets the memory go.
  t->entries.shrink_to_fit();
  t->setPalette.clear();
}
