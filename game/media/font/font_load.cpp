// Creating, loading and releasing bitmap fonts.

#include <cstring>
#include <string>

#include "game/media/font/bitmap_font.h"
#include "game/media/stream/mem_stream.h"
#include "platform/ce/text.h"

namespace {

int32_t I32(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void ClearGlyphs(BitmapFont* font) {
  font->lineHeight = font->ascent = font->spaceAdvance = 0;
  std::memset(font->glyphs, 0, sizeof font->glyphs);
  font->bitmaps.clear();
  font->bitmaps.shrink_to_fit();
}

}  // namespace

BitmapFont* CreateFont() {
  auto* font = new BitmapFont{};
  font->destWidth = 240;
  font->destHeight = 320;
  font->wholeScreen = true;
  return font;
}

void DestroyFont(BitmapFont* font) { delete font; }

void SetClipRect(BitmapFont* font, const FontRect* rect) {
  font->clip = rect;
  font->ownsClip = false;
  font->wholeScreen = rect == nullptr;
}

void SetClipRectCopy(BitmapFont* font, const FontRect& rect) {
  font->ownClip = rect;
  font->clip = &font->ownClip;
  font->ownsClip = true;
  font->wholeScreen = false;
}

int LoadFontFromBytes(BitmapFont* font, const uint8_t* bytes, size_t size) {
  ClearGlyphs(font);
  if (!bytes || size < kFontBitmapsOffset) return 0;
  font->lineHeight = I32(bytes);
  font->ascent = I32(bytes + 4);
  font->spaceAdvance = I32(bytes + 8);
  // Bitmaps follow one another in code order. The first one that would pass
  // the end of the file, or has an impossible size, ends the bitmaps: the
  // glyphs from there on keep their metrics but draw nothing.
  size_t offsets[256];
  size_t at = kFontBitmapsOffset;
  bool intact = true;
  for (int c = 0; c < 256; ++c) {
    const uint8_t* r = bytes + kFontHeaderBytes + c * kFontRecordBytes;
    Glyph& g = font->glyphs[c];
    g.width = I32(r + 4);
    g.height = I32(r + 8);
    g.offsetX = I32(r + 12);
    g.offsetY = I32(r + 16);
    g.advance = I32(r + 20);
    offsets[c] = SIZE_MAX;
    if (I32(r) == 0 || !intact) continue;
    uint64_t n = static_cast<uint64_t>(static_cast<uint32_t>(g.width)) * static_cast<uint32_t>(g.height);
    if (g.width < 0 || g.height < 0 || n > size - at) {
      intact = false;
      continue;
    }
    offsets[c] = at;
    at += static_cast<size_t>(n);
  }
  font->bitmaps.assign(bytes + kFontBitmapsOffset, bytes + at);
  for (int c = 0; c < 256; ++c)
    if (offsets[c] != SIZE_MAX) font->glyphs[c].bitmap = font->bitmaps.data() + (offsets[c] - kFontBitmapsOffset);
  // A glyph without bitmap must not be drawn from its stated size.
  for (Glyph& g : font->glyphs)
    if (!g.bitmap) g.width = g.height = 0;
  return 1;
}

int LoadFont(BitmapFont* font, const char* path) {
  ClearGlyphs(font);
  if (!path) return 0;
  std::u16string wide = ce::AnsiToWide(path);
  MemStream* s = OpenStreamFile(wide.c_str(), "rb");
  if (!s) return 0;
  int ok = LoadFontFromBytes(font, s->data, s->size);
  CloseStream(s);
  return ok;
}
