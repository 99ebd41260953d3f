// Formatted text: the C formatting rules into the fixed buffers the screens
// were written for. vsnprintf cuts a text that would not fit, where plain
// vsprintf would write past the buffer.

#include <cstdio>

#include "game/media/font/bitmap_font.h"

void NarrowFormat(const char16_t* format, char* out, size_t cap) {
  size_t n = 0;
  for (const char16_t* p = format; p && *p && n + 1 < cap; ++p) out[n++] = static_cast<char>(*p & 0xff);
  out[n] = 0;
}

namespace {

// The narrowed format comes from the caller's own text, as the screens pass
// only fixed labels.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void FormatWide(char* text, size_t cap, const char16_t* format, va_list args) {
  char narrow[kWideFormatBytes];
  NarrowFormat(format, narrow, sizeof narrow);
  std::vsnprintf(text, cap, narrow, args);
}
#pragma GCC diagnostic pop

}  // namespace

int DrawFormat(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, const char* format, ...) {
  char text[kDrawFormatBytes];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return DrawString(font, dest, x, y, colour, text);
}

int DrawFormatWide(const BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, const char16_t* format, ...) {
  char text[kDrawFormatWideBytes];
  va_list args;
  va_start(args, format);
  FormatWide(text, sizeof text, format, args);
  va_end(args);
  return DrawString(font, dest, x, y, colour, text);
}

void MeasureFormat(const BitmapFont* font, int* width, int* height, const char* format, ...) {
  char text[kMeasureFormatBytes];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  MeasureString(font, width, height, text);
}

void MeasureFormatWide(const BitmapFont* font, int* width, int* height, const char16_t* format, ...) {
  char text[kMeasureFormatBytes];
  va_list args;
  va_start(args, format);
  FormatWide(text, sizeof text, format, args);
  va_end(args);
  MeasureString(font, width, height, text);
}
