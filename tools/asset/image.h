// RGBA canvas the art is painted on before it is encoded into ".raw" and
// ".lle" pictures: filled and rounded rectangles, gradients, discs, polygons
// and lines, all anti-aliased by coverage so edges look clean on the
// handheld's small screen. Alpha 0 marks transparent pixels of a sprite.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace asset {

struct Rgba {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// `t` in 0..1: a + (b - a) x t per channel, alpha included.
Rgba Mix(Rgba a, Rgba b, double t);
Rgba WithAlpha(Rgba c, uint8_t a);
// Scales r, g, b by `f` (darker below 1, lighter above), clamped.
Rgba Shade(Rgba c, double f);

struct Image {
  int width = 0;
  int height = 0;
  std::vector<Rgba> px;

  Image() = default;
  Image(int w, int h, Rgba fill = {});
  Rgba& At(int x, int y) { return px[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return px[static_cast<size_t>(y) * width + x]; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// Source-over compositing of `c` onto the pixel at (x, y) with extra
// coverage `cover` (0..1); pixels outside the image are ignored.
void BlendPixel(Image& img, int x, int y, Rgba c, double cover = 1.0);
// Copies `src` onto `dst` with its top-left corner at (x, y), source-over.
void DrawImage(Image& dst, const Image& src, int x, int y);

// A shape is given by a coverage routine; each pixel is sampled 4 x 4 times.
using Inside = bool (*)(double x, double y, const void* shape);
void FillShape(Image& img, int x0, int y0, int x1, int y1, Inside inside, const void* shape, Rgba c);

void FillRect(Image& img, int x, int y, int w, int h, Rgba c);
// Rounded rectangle with corner radius r; `top` at the top edge fading to
// `bottom` at the bottom edge.
void FillRoundRect(Image& img, double x, double y, double w, double h, double r, Rgba top, Rgba bottom);
// Outline of width `lw` along the inside of a rounded rectangle.
void StrokeRoundRect(Image& img, double x, double y, double w, double h, double r, double lw, Rgba c);
void VerticalGradient(Image& img, int x, int y, int w, int h, Rgba top, Rgba bottom);
void FillEllipse(Image& img, double cx, double cy, double rx, double ry, Rgba c);
void StrokeEllipse(Image& img, double cx, double cy, double rx, double ry, double lw, Rgba c);
// Convex or concave polygon (even-odd rule), points as x0, y0, x1, y1, ...
void FillPolygon(Image& img, const std::vector<double>& xy, Rgba c);
void DrawLine(Image& img, double x0, double y0, double x1, double y1, double lw, Rgba c);

}  // namespace asset
