/*
 * Converts 0..1 colours to packed 5-6-5 words and paints capsule strokes and filled ellipses onto
 * a Texture through Set, which drops texels outside the picture so shapes may overhang its edges.
 * Every painted colour passes through Rgb565, which steers opaque art off the key colour.
 */
#include "tools/course/texture.h"

#include <algorithm>
#include <cmath>

#include "tools/course/noise.h"

namespace course {

uint16_t Rgb565(Colour c) {
  // Each channel is clamped, scaled to its bit width and rounded: red 0.5 gives int(15.5 + 0.5) =
  // 16.
  int r = int(Clamp(c.r, 0, 1) * 31 + 0.5);
  int g = int(Clamp(c.g, 0, 1) * 63 + 0.5);
  int b = int(Clamp(c.b, 0, 1) * 31 + 0.5);
  // Red takes the top 5 bits, green the middle 6, blue the low 5; XOR with 0x0020 flips green's
  // lowest bit, moving the key colour one green step away.
  uint16_t v = uint16_t(r << 11 | g << 5 | b);
  // Never produce the key colour by accident in opaque art.
  return v == kKeyColour ? uint16_t(v ^ 0x0020) : v;
}

Colour Mix(Colour a, Colour b, double t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t)}; }
Colour Scale(Colour c, double k) { return {c.r * k, c.g * k, c.b * k}; }

void Stroke(Texture& t, double ax, double ay, double bx, double by, double radius, Colour c) {
  uint16_t v = Rgb565(c);
  // The loop box is the segment's bounds widened by the radius on each side.
  int x0 = int(std::floor(std::min(ax, bx) - radius)), x1 = int(std::ceil(std::max(ax, bx) + radius));
  int y0 = int(std::floor(std::min(ay, by) - radius)), y1 = int(std::ceil(std::max(ay, by) + radius));
  double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      double px = x + 0.5 - ax, py = y + 0.5 - ay;
      // Projecting the texel centre onto the segment and clamping to its ends gives rounded caps;
      // a zero-length segment uses point a and paints a disc.
      double s = len2 > 0 ? Clamp((px * dx + py * dy) / len2, 0, 1) : 0;
      double ex = px - s * dx, ey = py - s * dy;
      if (ex * ex + ey * ey <= radius * radius) t.Set(x, y, v);
    }
}

void Disc(Texture& t, double cx, double cy, double rx, double ry, Colour c) {
  uint16_t v = Rgb565(c);
  // The box reaches one texel past the ellipse on each side to cover int()'s truncation.
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      double u = (x + 0.5 - cx) / rx, w = (y + 0.5 - cy) / ry;
      if (u * u + w * w <= 1.0) t.Set(x, y, v);
    }
}

}  // namespace course
