/*
 * Software rasteriser for Image. Every shape reduces to FillShape, which runs a point test over a
 * clipped pixel box and hands the hit fraction to BlendPixel as coverage. Each shape is a local
 * struct passed as const void* beside the Inside function that casts it back. Channels go through
 * Clamp8, so no result wraps past 0 or 255.
 */
#include "tools/asset/image.h"

#include <algorithm>
#include <cmath>

namespace asset {

// Rounds to nearest, then clamps: 255.6 rounds to 256 and stores 255, and -0.4 stores 0.
static uint8_t Clamp8(double v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

Rgba Mix(Rgba a, Rgba b, double t) {
  return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
          Clamp8(a.a + (b.a - a.a) * t)};
}

Rgba WithAlpha(Rgba c, uint8_t a) { return {c.r, c.g, c.b, a}; }

Rgba Shade(Rgba c, double f) { return {Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f), c.a}; }

Image::Image(int w, int h, Rgba fill) : width(w), height(h), px(static_cast<size_t>(w) * h, fill) {}

void BlendPixel(Image& img, int x, int y, Rgba c, double cover) {
  if (!img.Inside(x, y) || cover <= 0) return;
  double sa = c.a / 255.0 * std::min(cover, 1.0);
  Rgba& d = img.At(x, y);
  double da = d.a / 255.0;
  // This is the source-over alpha, and colours are divided by it to undo premultiplication. For
  // example, alpha 128 at cover 0.5 gives sa of about 0.25. On an opaque pixel oa is then 1, so
  // each channel is a quarter source and three quarters destination.
  double oa = sa + da * (1 - sa);
  // When both alphas are zero there is nothing to blend, and this also avoids dividing by zero.
  if (oa <= 0) return;
  auto ch = [&](uint8_t s, uint8_t dd) { return Clamp8((s * sa + dd * da * (1 - sa)) / oa); };
  d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), Clamp8(oa * 255)};
}

void DrawImage(Image& dst, const Image& src, int x, int y) {
  for (int j = 0; j < src.height; ++j)
    for (int i = 0; i < src.width; ++i) BlendPixel(dst, x + i, y + j, src.At(i, j));
}

// The box is half-open: x1 and y1 are excluded, and all four bounds are clipped to the image.
void FillShape(Image& img, int x0, int y0, int x1, int y1, Inside inside, const void* shape, Rgba c) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, img.width);
  y1 = std::min(y1, img.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4, shape);
      if (hits) BlendPixel(img, x, y, c, hits / 16.0);
    }
}

void FillRect(Image& img, int x, int y, int w, int h, Rgba c) {
  for (int j = std::max(y, 0); j < std::min(y + h, img.height); ++j)
    for (int i = std::max(x, 0); i < std::min(x + w, img.width); ++i) BlendPixel(img, i, j, c);
}

namespace {

struct RoundRect {
  double x, y, w, h, r;
};

bool InRoundRect(double px, double py, const RoundRect& s) {
  if (px < s.x || py < s.y || px >= s.x + s.w || py >= s.y + s.h) return false;
  // Finds the nearest point of the rectangle shrunk by r on each side. Being within r of that
  // point is always true along straight edges and turns each corner into a quarter circle.
  double cx = std::clamp(px, s.x + s.r, s.x + s.w - s.r);
  double cy = std::clamp(py, s.y + s.r, s.y + s.h - s.r);
  double dx = px - cx, dy = py - cy;
  return dx * dx + dy * dy <= s.r * s.r;
}

bool InRoundRectShape(double px, double py, const void* p) {
  return InRoundRect(px, py, *static_cast<const RoundRect*>(p));
}

struct Ring {
  RoundRect outer, inner;
};

bool InRing(double px, double py, const void* p) {
  const Ring& s = *static_cast<const Ring*>(p);
  return InRoundRect(px, py, s.outer) && !InRoundRect(px, py, s.inner);
}

struct Ellipse {
  double cx, cy, rx, ry, lw;
};

bool InEllipse(double px, double py, const void* p) {
  const Ellipse& e = *static_cast<const Ellipse*>(p);
  double dx = (px - e.cx) / e.rx, dy = (py - e.cy) / e.ry;
  return dx * dx + dy * dy <= 1.0;
}

bool InEllipseRing(double px, double py, const void* p) {
  const Ellipse& e = *static_cast<const Ellipse*>(p);
  double dx = (px - e.cx) / e.rx, dy = (py - e.cy) / e.ry;
  // Inner radii floor at 0.01, so a line width as large as a whole radius neither divides by zero
  // nor turns the inner ellipse inside out.
  double ix = (px - e.cx) / std::max(e.rx - e.lw, 0.01), iy = (py - e.cy) / std::max(e.ry - e.lw, 0.01);
  return dx * dx + dy * dy <= 1.0 && ix * ix + iy * iy > 1.0;
}

bool InPolygon(double px, double py, const void* p) {
  const std::vector<double>& xy = *static_cast<const std::vector<double>*>(p);
  size_t n = xy.size() / 2;
  bool in = false;
  // Even-odd crossing test: a ray to the right flips `in` at each edge it crosses, and starting j
  // at the last point closes the polygon.
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    double xi = xy[2 * i], yi = xy[2 * i + 1], xj = xy[2 * j], yj = xy[2 * j + 1];
    if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

struct Segment {
  double x0, y0, x1, y1, half;
};

bool InSegment(double px, double py, const void* p) {
  const Segment& s = *static_cast<const Segment*>(p);
  double vx = s.x1 - s.x0, vy = s.y1 - s.y0;
  double len2 = vx * vx + vy * vy;
  // Clamping the projection to 0..1 gives round end caps, and a zero-length segment becomes a disc
  // of radius `half` at its start.
  double t = len2 > 0 ? std::clamp(((px - s.x0) * vx + (py - s.y0) * vy) / len2, 0.0, 1.0) : 0.0;
  double dx = px - (s.x0 + t * vx), dy = py - (s.y0 + t * vy);
  return dx * dx + dy * dy <= s.half * s.half;
}

}  // namespace

void FillRoundRect(Image& img, double x, double y, double w, double h, double r, Rgba top, Rgba bottom) {
  // The radius is capped at half the shorter side, so a 10 x 4 box asked for r 5 gets r 2.
  RoundRect s{x, y, w, h, std::min(r, std::min(w, h) / 2)};
  for (int py = std::max(0, static_cast<int>(std::floor(y)));
       py < std::min(img.height, static_cast<int>(std::ceil(y + h))); ++py) {
    // Each row is its own one-pixel FillShape band, coloured by the gradient at the row's centre:
    // y 0 and h 10 give row 4 a t of 0.45.
    Rgba c = Mix(top, bottom, h > 1 ? std::clamp((py + 0.5 - y) / h, 0.0, 1.0) : 0.0);
    FillShape(img, static_cast<int>(std::floor(x)), py, static_cast<int>(std::ceil(x + w)), py + 1, InRoundRectShape,
              &s, c);
  }
}

void StrokeRoundRect(Image& img, double x, double y, double w, double h, double r, double lw, Rgba c) {
  r = std::min(r, std::min(w, h) / 2);
  // The inner shape is inset by lw on every side with radius r - lw (never below 0), so the band
  // stays lw wide.
  Ring s{{x, y, w, h, r}, {x + lw, y + lw, w - 2 * lw, h - 2 * lw, std::max(r - lw, 0.0)}};
  FillShape(img, static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)), static_cast<int>(std::ceil(x + w)),
            static_cast<int>(std::ceil(y + h)), InRing, &s, c);
}

void VerticalGradient(Image& img, int x, int y, int w, int h, Rgba top, Rgba bottom) {
  // Unlike FillRoundRect, t runs as j / (h - 1), so the first row is exactly `top` and the last
  // exactly `bottom`; h 5 gives 0, 0.25, 0.5, 0.75, 1.
  for (int j = 0; j < h; ++j) FillRect(img, x, y + j, w, 1, Mix(top, bottom, h > 1 ? j / double(h - 1) : 0.0));
}

void FillEllipse(Image& img, double cx, double cy, double rx, double ry, Rgba c) {
  Ellipse e{cx, cy, rx, ry, 0};
  // The + 1 keeps the pixel at ceil(cx + rx) inside the half-open box, and FillShape clips
  // whatever falls outside the image.
  FillShape(img, static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
            static_cast<int>(std::ceil(cx + rx)) + 1, static_cast<int>(std::ceil(cy + ry)) + 1, InEllipse, &e, c);
}

void StrokeEllipse(Image& img, double cx, double cy, double rx, double ry, double lw, Rgba c) {
  Ellipse e{cx, cy, rx, ry, lw};
  FillShape(img, static_cast<int>(std::floor(cx - rx)), static_cast<int>(std::floor(cy - ry)),
            static_cast<int>(std::ceil(cx + rx)) + 1, static_cast<int>(std::ceil(cy + ry)) + 1, InEllipseRing, &e, c);
}

void FillPolygon(Image& img, const std::vector<double>& xy, Rgba c) {
  if (xy.size() < 6) return;
  double x0 = xy[0], x1 = xy[0], y0 = xy[1], y1 = xy[1];
  for (size_t i = 0; i + 1 < xy.size(); i += 2) {
    x0 = std::min(x0, xy[i]);
    x1 = std::max(x1, xy[i]);
    y0 = std::min(y0, xy[i + 1]);
    y1 = std::max(y1, xy[i + 1]);
  }
  FillShape(img, static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
            static_cast<int>(std::ceil(x1)) + 1, static_cast<int>(std::ceil(y1)) + 1, InPolygon, &xy, c);
}

void DrawLine(Image& img, double x0, double y0, double x1, double y1, double lw, Rgba c) {
  Segment s{x0, y0, x1, y1, lw / 2};
  // The box is padded by lw, which is beyond the lw / 2 that the stroke and its caps reach.
  FillShape(img, static_cast<int>(std::floor(std::min(x0, x1) - lw)),
            static_cast<int>(std::floor(std::min(y0, y1) - lw)), static_cast<int>(std::ceil(std::max(x0, x1) + lw)) + 1,
            static_cast<int>(std::ceil(std::max(y0, y1) + lw)) + 1, InSegment, &s, c);
}

}  // namespace asset
