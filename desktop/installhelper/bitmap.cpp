/*
 * Draws into 0x00RRGGBB pixel bitmaps. DrawPlain and DrawMasked copy a source onto a target
 * through one clipping loop, Blend, which hands each covered target pixel and its source index to
 * a per-pixel rule. The fill helpers paint shapes one pixel at a time through Put, which drops any
 * point outside the bitmap. FillRoundRect and ThickLine are built from FillRect and FillEllipse,
 * so every shape clips the same way.
 */
#include "desktop/installhelper/bitmap.h"

#include <algorithm>
#include <cmath>

namespace lodestep {

namespace {

// Clips the source rectangle placed at (x, y) to the target. For example, a 44-wide source at x =
// -10 on a 200-wide target covers tx 0..33, and its source column tx - x starts at 10, so the
// source's left part is skipped.
template <typename Op>
void Blend(Bitmap* target, int x, int y, const Bitmap& source, Op op) {
  int x0 = std::max(0, x), y0 = std::max(0, y);
  int x1 = std::min(target->width, x + source.width), y1 = std::min(target->height, y + source.height);
  for (int ty = y0; ty < y1; ++ty)
    for (int tx = x0; tx < x1; ++tx) {
      uint32_t& d = target->pixels[static_cast<size_t>(ty) * target->width + tx];
      d = op(d, static_cast<size_t>(ty - y) * source.width + (tx - x));
    }
}

void Put(Bitmap* b, int x, int y, uint32_t colour) {
  if (x >= 0 && y >= 0 && x < b->width && y < b->height) b->pixels[static_cast<size_t>(y) * b->width + x] = colour;
}

}  // namespace

void DrawPlain(Bitmap* target, int x, int y, const Bitmap& image) {
  Blend(target, x, y, image, [&](uint32_t, size_t i) { return image.pixels[i]; });
}

void DrawMasked(Bitmap* target, int x, int y, const Bitmap& image, const Bitmap& mask) {
  // Image and mask are read at the same index, so the draw is skipped when their sizes differ.
  if (mask.width != image.width || mask.height != image.height) return;
  // Black mask pixels clear the target so the image shows alone. White mask pixels keep the
  // target, and the image's black (0) pixels add nothing to it.
  Blend(target, x, y, image, [&](uint32_t d, size_t i) { return (d & mask.pixels[i]) | image.pixels[i]; });
}

void FillRect(Bitmap* b, int x, int y, int w, int h, uint32_t colour) {
  for (int ty = y; ty < y + h; ++ty)
    for (int tx = x; tx < x + w; ++tx) Put(b, tx, ty, colour);
}

void FillEllipse(Bitmap* b, int x, int y, int w, int h, uint32_t colour) {
  double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
  for (int ty = y; ty < y + h; ++ty)
    for (int tx = x; tx < x + w; ++tx) {
      // Tests each pixel's centre against the ellipse inscribed in the box. For w = h = 8 at 0,
      // the centre is 4 and column 0 gives dx = -0.875, so that column is filled only in rows 2 to
      // 5.
      double dx = (tx + 0.5 - cx) / rx, dy = (ty + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) Put(b, tx, ty, colour);
    }
}

// Two crossing rectangles cover everything but the corners, and a circle of diameter 2*radius in
// each corner rounds them. For example, radius 5 on an 88-wide box puts the circles at x offsets 0
// and 78.
void FillRoundRect(Bitmap* b, int x, int y, int w, int h, int radius, uint32_t colour) {
  FillRect(b, x + radius, y, w - 2 * radius, h, colour);
  FillRect(b, x, y + radius, w, h - 2 * radius, colour);
  for (int cx : {x, x + w - 2 * radius})
    for (int cy : {y, y + h - 2 * radius}) FillEllipse(b, cx, cy, 2 * radius, 2 * radius, colour);
}

void ThickLine(Bitmap* b, int x0, int y0, int x1, int y1, int thickness, uint32_t colour) {
  // Stamps a disc at steps + 1 points along the longer axis distance, so neighbouring discs touch
  // without gaps. A zero-length line gives a single disc.
  int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  // A line is at most as long as the bitmap is wide and high.
  for (int i = 0; i <= steps; ++i) {
    int x = x0 + (steps ? (x1 - x0) * i / steps : 0), y = y0 + (steps ? (y1 - y0) * i / steps : 0);
    FillEllipse(b, x - thickness / 2, y - thickness / 2, thickness, thickness, colour);
  }
}

}  // namespace lodestep
