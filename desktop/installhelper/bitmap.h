// The connection animation's pictures: 0x00RRGGBB pixel bitmaps, drawn plain
// or as a masked sprite (the mask ANDed in, then the image ORed in).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lodestep {

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  Bitmap() = default;
  Bitmap(int w, int h, uint32_t fill) : width(w), height(h), pixels(static_cast<size_t>(w) * h, fill) {}
};

// Both clip to the target.
void DrawPlain(Bitmap* target, int x, int y, const Bitmap& image);
void DrawMasked(Bitmap* target, int x, int y, const Bitmap& image, const Bitmap& mask);

// Small drawing helpers for making the pictures.
void FillRect(Bitmap* b, int x, int y, int w, int h, uint32_t colour);
void FillEllipse(Bitmap* b, int x, int y, int w, int h, uint32_t colour);
void FillRoundRect(Bitmap* b, int x, int y, int w, int h, int radius, uint32_t colour);
void ThickLine(Bitmap* b, int x0, int y0, int x1, int y1, int thickness, uint32_t colour);

}  // namespace lodestep
