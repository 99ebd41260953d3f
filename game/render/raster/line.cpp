/*
 * Draws flat-colour lines on a 16-bit target, reading the target and colour from Raster() and
 * returning at once when the target has no pixels. DrawLineBlend steps x in 16.16 fixed point one
 * row at a time and averages each pixel with the colour. DrawLineClipped takes its points from
 * ForEachLinePoint and writes only the points inside the clamped rectangle.
 */
#include "game/render/raster/line.h"

#include <cstdint>

#include "game/render/raster/colour.h"
#include "game/render/raster/line_points.h"

void DrawLineBlend(int x0, int y0, int x1, int y1) {
  const RenderVars& rv = Raster();
  uint16_t* t = static_cast<uint16_t*>(rv.target.pixels);
  if (!t) return;
  // The two ends are swapped so that the walk always runs downwards from the smaller y.
  if (y1 < y0) {
    int tx = x0, ty = y0;
    x0 = x1;
    y0 = y1;
    x1 = tx;
    y1 = ty;
  }
  const int W = rv.target.width;
  if (y0 < 0 || y1 >= rv.target.height || x0 < 0) return;
  // A horizontal line (y0 == y1) gets one row, which also avoids dividing by zero. Otherwise rows
  // y0 to y1 - 1 are drawn. Example: (0,0) to (8,4) gives rows = 4 and step = 2 << 16, so row i
  // covers x from 2i to 2i + 2.
  const int rows = y1 - y0 > 0 ? y1 - y0 : 1;
  const int64_t step = (static_cast<int64_t>(x1 - x0) << 16) / rows;
  int64_t x = static_cast<int64_t>(x0) << 16;
  const uint16_t c = rv.flatColour;
  for (int i = 0; i < rows; ++i) {
    const int64_t nx = x + step;
    // Each row fills from this row's x to the next row's x, so a shallow line leaves no gaps. The
    // two ends are swapped when the line runs to the left.
    int a = static_cast<int>(x >> 16), b = static_cast<int>(nx >> 16);
    if (a > b) {
      int s = a;
      a = b;
      b = s;
    }
    // After these clamps, b < a leaves the run empty, so a run lying wholly off either side draws
    // nothing.
    if (a < 0) a = 0;
    if (b > W - 1) b = W - 1;
    uint16_t* row = t + static_cast<long>(y0 + i) * W;
    for (int px = a; px <= b; ++px) row[px] = Average(c, row[px]);
    x = nx;
  }
}

void DrawLineClipped(int x0, int y0, int x1, int y1, int left, int top, int right, int bottom) {
  const RenderVars& rv = Raster();
  uint16_t* t = static_cast<uint16_t*>(rv.target.pixels);
  if (!t) return;
  if (left < 0) left = 0;
  if (top < 0) top = 0;
  // Once the rectangle is clamped to the target, every plotted index lies inside the pixel buffer.
  if (right > rv.target.width) right = rv.target.width;
  if (bottom > rv.target.height) bottom = rv.target.height;
  const uint16_t c = rv.flatColour;
  ForEachLinePoint(x0, y0, x1, y1, [&](int x, int y) {
    if (x >= left && x < right && y >= top && y < bottom) t[static_cast<long>(y) * rv.target.width + x] = c;
  });
}
