// BitmapFont: the game's anti-aliased fonts (".fnt" files beside the data
// file), drawn straight into the 240 x 320 back buffer with per-pixel
// coverage and clipped to a rectangle.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <vector>

// ".fnt" layout: three 32-bit numbers, 256 glyph records of 28 bytes, then
// the coverage bitmaps of the present glyphs in code order.
constexpr size_t kFontHeaderBytes = 12;
constexpr size_t kFontRecordBytes = 28;
constexpr size_t kFontBitmapsOffset = kFontHeaderBytes + 256 * kFontRecordBytes;  // 7180

// Fixed sizes of the formatting buffers; longer texts are cut to fit.
constexpr size_t kDrawFormatBytes = 168;
constexpr size_t kWideFormatBytes = 128;
constexpr size_t kDrawFormatWideBytes = 180;
constexpr size_t kMeasureFormatBytes = 128;

struct FontRect {
  int left, top, right, bottom;  // left and top inclusive, right and bottom exclusive
};

struct Glyph {
  const uint8_t* bitmap;  // width x height coverage bytes, or null
  int32_t width, height;
  int32_t offsetX;  // from the pen to the bitmap's left edge
  int32_t offsetY;  // height of the bitmap's top row above the baseline
  int32_t advance;
};

struct BitmapFont {
  int32_t lineHeight, ascent, spaceAdvance;
  Glyph glyphs[256];
  int destWidth, destHeight;  // 240 x 320
  const FontRect* clip;       // the rectangle in force when !wholeScreen
  bool ownsClip;
  bool wholeScreen;
  FontRect ownClip;              // the font's own copy, when it owns one
  std::vector<uint8_t> bitmaps;  // the glyph bitmaps as loaded
};

// An empty font: no glyphs, destination 240 x 320, whole-screen clipping.
BitmapFont* CreateFont();
void DestroyFont(BitmapFont* font);

// Loads a ".fnt" file (narrow path on the handheld). 1 on success, 0 if the
// file cannot be opened or is too short for its records; glyphs held before
// are released either way.
int LoadFont(BitmapFont* font, const char* path);
// The same from bytes in memory. Glyphs whose bitmap would pass the end of
// the bytes (and all glyphs after them) are left without bitmap.
int LoadFontFromBytes(BitmapFont* font, const uint8_t* bytes, size_t size);

// Clips subsequent drawing to `rect`, which the caller keeps alive; null
// goes back to the whole screen.
void SetClipRect(BitmapFont* font, const FontRect* rect);
// Clips to a copy of `rect` that the font keeps.
void SetClipRectCopy(BitmapFont* font, const FontRect& rect);

// Draws glyph `code` with the bitmap's top-left corner at (x, y).
void DrawGlyph(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, unsigned char code);
// Draws a line-feed separated text with its first line's top at y; returns
// the pen x after the text.
int DrawString(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, const char* text);
int DrawFormat(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, const char* format, ...)
    __attribute__((format(printf, 6, 7)));
// The format's UTF-16 units keep only their low byte.
int DrawFormatWide(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, const char16_t* format, ...);

// The size DrawString would give the formatted text: the widest line and
// lineHeight x (line feeds + 1).
void MeasureString(const BitmapFont* font, int* width, int* height, const char* text);
void MeasureFormat(const BitmapFont* font, int* width, int* height, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
void MeasureFormatWide(const BitmapFont* font, int* width, int* height, const char16_t* format, ...);

// Narrows a UTF-16 format by keeping each unit's low byte, into `out` of
// `cap` bytes (cut to fit, always terminated).
void NarrowFormat(const char16_t* format, char* out, size_t cap);
