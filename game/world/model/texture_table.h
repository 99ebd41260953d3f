// TextureTable: every texture of the game, keyed by the name hash, filled
// from the common texture set and the course's own set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Pixel format codes.
constexpr int kTexPaletteOwn = 1;  // 8-bit, own 16-bit palette
constexpr int kTexPaletteSet = 2;  // 8-bit, the set's palette
constexpr int kTexRgb565 = 3;      // 16-bit RGB 5-6-5

struct TextureEntry {
  uint32_t nameHash = 0;
  int32_t attached = 0;  // -1 when the program attached the pixels itself
  int32_t width = 0, height = 0, log2Width = 0;
  std::vector<uint16_t> palette;  // format 1 only
  std::vector<uint8_t> indices;   // formats 1 and 2: the 8-bit pixels as stored
  int32_t format = 0;
  // What the fillers read: 16-bit pixels, converted through the palette for
  // the 8-bit formats (the render target is always 16-bit).
  std::vector<uint16_t> texels;
};

struct TextureTable {
  std::vector<TextureEntry> entries;
  std::vector<uint16_t> setPalette;  // the palette of the last type-34 set read
};

int TextureFind(const TextureTable& t, uint32_t hash);
// The existing index, or a new zeroed entry's.
int TextureAdd(TextureTable* t, uint32_t hash);
// Pixels the program supplies: bitsPerPixel 8 (format 2, through the set
// palette) or 16 (format 3). False for a bad index, size or depth.
bool TextureAttach(TextureTable* t, int index, const void* pixels, int width, int height, int bitsPerPixel,
                   int log2Width);
// Reads a texture set (magic 17, type 22, 34 or 51) from memory. With
// reserve, room for the set's image count is made first. False for a bad
// magic or type, or a set that ends inside an image; images read before the
// damage stay in the table.
bool TextureReadSet(TextureTable* t, const uint8_t* data, size_t size, bool reserve);
void TextureReleaseAll(TextureTable* t);

// Number of times the width can be halved before it reaches 1.
int Log2Width(int width);
