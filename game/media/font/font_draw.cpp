// Drawing glyphs and strings with coverage blending and clipping.

#include <algorithm>
#include <limits>

#include "game/media/font/bitmap_font.h"
#include "game/media/picture/pixel.h"

namespace {

// The rectangle drawing is limited to: the clip rectangle, never more than
// the destination buffer.
FontRect ClipOf(const BitmapFont* font) {
  FontRect screen{0, 0, font->destWidth, font->destHeight};
  if (font->wholeScreen || !font->clip) return screen;
  const FontRect& c = *font->clip;
  return {std::max(c.left, 0), std::max(c.top, 0), std::min(c.right, screen.right), std::min(c.bottom, screen.bottom)};
}

inline int Mix(int d, int k, int a) { return d + (k - d) * a / 256; }

// Pen arithmetic runs in 64 bits, so that damaged metrics cannot overflow;
// positions handed on are held to the int range (far off any screen).
int Clamp(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void DrawGlyph(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, unsigned char code) {
  if (!font || !dest) return;
  const Glyph& g = font->glyphs[code];
  if (!g.bitmap) return;
  FontRect clip = ClipOf(font);
  // Bitmap columns [c0, c1) and rows [r0, r1) that fall inside the clip.
  int64_t c0 = std::max<int64_t>(0, int64_t{clip.left} - x);
  int64_t c1 = std::min<int64_t>(g.width, int64_t{clip.right} - x);
  int64_t r0 = std::max<int64_t>(0, int64_t{clip.top} - y);
  int64_t r1 = std::min<int64_t>(g.height, int64_t{clip.bottom} - y);
  if (c0 >= c1 || r0 >= r1) return;
  const PixelChannels k = SplitPixel(colour);
  for (int64_t r = r0; r < r1; ++r) {
    const uint8_t* cov = g.bitmap + r * g.width;
    uint16_t* d = dest + (y + r) * font->destWidth + x;
    for (int64_t c = c0; c < c1; ++c) {
      int a = cov[c];
      if (a == 0) continue;
      if (a == 255) {
        d[c] = colour;
        continue;
      }
      PixelChannels p = SplitPixel(d[c]);
      d[c] = MakePixel(Mix(p.r, k.r, a), Mix(p.g, k.g, a), Mix(p.b, k.b, a));
    }
  }
}

int DrawString(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, const char* text) {
  if (!font || !text) return x;
  int64_t pen = x, top = y;
  for (const char* p = text; *p; ++p) {
    auto c = static_cast<unsigned char>(*p);
    if (c == ' ') {
      pen += font->spaceAdvance;
    } else if (c == '\n') {
      pen = x;
      top += font->lineHeight;
    } else {
      const Glyph& g = font->glyphs[c];
      DrawGlyph(font, dest, Clamp(pen + g.offsetX), Clamp(top + font->ascent - g.offsetY), colour, c);
      pen += g.advance;
    }
  }
  return Clamp(pen);
}

void MeasureString(const BitmapFont* font, int* width, int* height, const char* text) {
  if (!font) text = nullptr;
  int64_t widest = 0, line = 0, lines = 1;
  for (const char* p = text ? text : ""; *p; ++p) {
    auto c = static_cast<unsigned char>(*p);
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0;
      ++lines;
    } else {
      line += c == ' ' ? font->spaceAdvance : font->glyphs[c].advance;
    }
  }
  if (width) *width = Clamp(std::max(widest, line));
  if (height) *height = font ? Clamp(font->lineHeight * lines) : 0;
}
