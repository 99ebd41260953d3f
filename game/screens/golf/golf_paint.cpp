// Drawing helpers.
#include "game/screens/golf/golf_paint.h"

#include <algorithm>
#include <cstring>

#include "game/media/font/bitmap_font.h"
#include "game/render/raster/line_points.h"
#include "game/services/media_hooks.h"

namespace {

// The back buffer is kW 16-bit pixels per row, indexed everywhere as dest[y * kW + x].
constexpr int kW = 240, kH = 320;

// Clamps the box to the buffer; a box wholly off it ends with left >= right or top >= bottom, so
// the callers' loops run zero times.
void Clip(int* left, int* top, int* right, int* bottom) {
  if (*left < 0) *left = 0;
  if (*top < 0) *top = 0;
  if (*right > kW) *right = kW;
  if (*bottom > kH) *bottom = kH;
}

}  // namespace

void FillBox(uint16_t* dest, int left, int top, int right, int bottom, uint16_t colour) {
  Clip(&left, &top, &right, &bottom);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) dest[y * kW + x] = colour;
}

void ShadeBox(uint16_t* dest, int left, int top, int right, int bottom) {
  Clip(&left, &top, &right, &bottom);
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) dest[y * kW + x] = static_cast<uint16_t>((dest[y * kW + x] >> 1) & 0x7BEF);
}

void FrameBox(uint16_t* dest, int left, int top, int right, int bottom, uint16_t colour) {
  // Right and bottom are exclusive, so the edges run along right - 1 and bottom - 1; nothing is
  // clipped here, as PlotLine drops points off the buffer.
  PlotLine(dest, left, top, right - 1, top, colour);
  PlotLine(dest, left, bottom - 1, right - 1, bottom - 1, colour);
  PlotLine(dest, left, top, left, bottom - 1, colour);
  PlotLine(dest, right - 1, top, right - 1, bottom - 1, colour);
}

void PlotLine(uint16_t* dest, int x0, int y0, int x1, int y1, uint16_t colour) {
  ForEachLinePoint(x0, y0, x1, y1, [&](int x, int y) {
    if (x >= 0 && x < kW && y >= 0 && y < kH) dest[y * kW + x] = colour;
  });
}

int Text(uint16_t* dest, int x, int y, uint16_t colour, const char* text) {
  // Without a font, nothing is drawn and x comes back unchanged, and TextWidth gives 0, so chained
  // calls still work.
  if (Media.defaultFont == nullptr) return x;
  DrawString(Media.defaultFont, dest, x, y, colour, text);
  return x + TextWidth(text);
}

int TextWidth(const char* text) {
  if (Media.defaultFont == nullptr) return 0;
  int w = 0, h = 0;
  MeasureString(Media.defaultFont, &w, &h, text);
  return w;
}

void TextCentred(uint16_t* dest, int centreX, int y, uint16_t colour, const char* text) {
  // Example: text 50 pixels wide centred on 120 starts at x 95.
  Text(dest, centreX - TextWidth(text) / 2, y, colour, text);
}

void DrawRawAt(uint16_t* dest, int x, int y, const uint8_t* raw, size_t bytes) {
  // The first four bytes hold the width and height, each low byte first.
  if (raw == nullptr || bytes < 4) return;
  const int w = raw[0] | raw[1] << 8, h = raw[2] | raw[3] << 8;
  if (w <= 0) return;
  const size_t stride = static_cast<size_t>(w) * 2;
  // Rows are capped by the pixel bytes actually held: width 180 with 1000 bytes gives (996 / 360)
  // = 2 rows, whatever the height says.
  const int rows = static_cast<int>(std::min<size_t>(static_cast<size_t>(h), (bytes - 4) / stride));
  for (int row = 0; row < rows; ++row) {
    const int dy = y + row;
    if (dy < 0 || dy >= kH) continue;
    // Columns are clipped to the buffer; when x is negative the source offset skips the first
    // (left - x) pixels of each row.
    const int left = std::max(x, 0), right = std::min(x + w, kW);
    if (left >= right) continue;
    std::memcpy(dest + dy * kW + left, raw + 4 + static_cast<size_t>(row) * stride + static_cast<size_t>(left - x) * 2,
                static_cast<size_t>(right - left) * 2);
  }
}

void DrawCross(uint16_t* dest, int left, int top, int right, int bottom) {
  constexpr uint16_t kBack = 0x8000, kLine = 0xFFFF;
  FillBox(dest, left, top, right, bottom, kBack);
  FrameBox(dest, left, top, right, bottom, kLine);
  // The diagonals are inset 5 pixels from the frame's corners.
  PlotLine(dest, left + 5, top + 5, right - 6, bottom - 6, kLine);
  PlotLine(dest, left + 5, bottom - 6, right - 6, top + 5, kLine);
}
