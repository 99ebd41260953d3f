/*
 * Fills or darkens rectangles of the render target, for both 8-bit and 16-bit pixels. Clip first
 * clamps the rectangle to the target. Each row is then addressed as width pixels from the start of
 * the surface.
 */
#include "game/render/raster/rect.h"

#include <cstdint>

#include "game/render/raster/colour.h"

namespace {

// Returns false when the target has no pixels or the clamped rectangle is empty. An inverted
// rectangle (x0 >= x1) also counts as empty.
bool Clip(int* x0, int* y0, int* x1, int* y1) {
  const RenderVars& rv = Raster();
  if (!rv.target.pixels) return false;
  if (*x0 < 0) *x0 = 0;
  if (*y0 < 0) *y0 = 0;
  if (*x1 > rv.target.width) *x1 = rv.target.width;
  if (*y1 > rv.target.height) *y1 = rv.target.height;
  return *x0 < *x1 && *y0 < *y1;
}

// Averages the pixel and the colour channel, then raises the result by a quarter and caps it at
// max. Example: red 20 and 30 give 25, times 1.25 is 31.25, truncated to 31. Red 31 and 31 give
// 38.75, which is capped at 31.
int Shade(int p, int c, int max) {
  int v = static_cast<int>(static_cast<float>((p + c) >> 1) * 1.25f);
  return v > max ? max : v;
}

}  // namespace

void FillRectangle(int x0, int y0, int x1, int y1) {
  if (!Clip(&x0, &y0, &x1, &y1)) return;
  const RenderVars& rv = Raster();
  for (int y = y0; y < y1; ++y) {
    if (rv.target.bpp == 8) {
      uint8_t* row = static_cast<uint8_t*>(rv.target.pixels) + static_cast<long>(y) * rv.target.width;
      // An 8-bit target stores only the low byte of the flat colour.
      for (int x = x0; x < x1; ++x) row[x] = static_cast<uint8_t>(rv.flatColour);
    } else {
      uint16_t* row = static_cast<uint16_t*>(rv.target.pixels) + static_cast<long>(y) * rv.target.width;
      for (int x = x0; x < x1; ++x) row[x] = rv.flatColour;
    }
  }
}

void ShadeRectangle(int x0, int y0, int x1, int y1) {
  if (!Clip(&x0, &y0, &x1, &y1)) return;
  const RenderVars& rv = Raster();
  const uint16_t c = rv.flatColour;
  for (int y = y0; y < y1; ++y) {
    if (rv.target.bpp == 8) {
      // The table is checked on the first row before any pixel is touched, so a missing table
      // leaves the rectangle unchanged.
      if (!rv.shadeTable) return;
      uint8_t* row = static_cast<uint8_t*>(rv.target.pixels) + static_cast<long>(y) * rv.target.width;
      for (int x = x0; x < x1; ++x) row[x] = rv.shadeTable[row[x]];
    } else {
      uint16_t* row = static_cast<uint16_t*>(rv.target.pixels) + static_cast<long>(y) * rv.target.width;
      for (int x = x0; x < x1; ++x) {
        const uint16_t p = row[x];
        row[x] =
            Pack(Shade(RedOf(p), RedOf(c), 31), Shade(GreenOf(p), GreenOf(c), 63), Shade(BlueOf(p), BlueOf(c), 31));
      }
    }
  }
}
