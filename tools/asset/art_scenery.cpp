/*
 * Paints the shared pieces of the full-screen pictures: a layered course landscape, header bands,
 * outlined and placed text, and a two-tab strip. Each function draws straight into the given
 * Image, taking its colours by name from the context's palette, and later layers paint over
 * earlier ones. The text helpers set the typeface's size before drawing, so the face keeps that
 * size after the call. Tabs builds on CentredText and the context's bold face.
 */
#include "tools/asset/art_scenery.h"

#include <cmath>

namespace asset {

// Paint order matters: the sky runs 20 pixels past the horizon, the hills cover its lower edge,
// and the grass starting at horizon + 14 covers the hills' flat bottoms at horizon + 30.
void Landscape(Image& img, ArtContext& ctx, int horizon) {
  const Palette& p = ctx.palette;
  int w = img.width, h = img.height;
  VerticalGradient(img, 0, 0, w, horizon + 20, p["sky_top"], p["sky_low"]);
  // Soft clouds.
  const double clouds[][3] = {{50, 30, 1.0}, {175, 58, 0.8}, {110, 92, 0.6}, {215, 120, 0.5}};
  // Each cloud row is {x, y, scale}, drawn as four ellipses at x offsets of (k - 1.5) * 12 * scale
  // (-18, -6, 6, 18 at scale 1), with odd k raised by 5 * scale.
  for (const auto& c : clouds)
    for (int k = 0; k < 4; ++k)
      FillEllipse(img, c[0] + (k - 1.5) * 12 * c[2], c[1] - (k % 2) * 5 * c[2], 14 * c[2], 8 * c[2],
                  WithAlpha(p["cloud"], 150));
  // Far hills, then near hills, each a soft wave.
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<double> xy;
    Rgba c = layer ? p["hill_near"] : p["hill_far"];
    // The far layer sits 6 above the horizon with amplitude 10; the near layer sits 8 below it
    // with amplitude 6, so it shows lower and flatter.
    double base = horizon + (layer ? 8 : -6), amp = layer ? 6 : 10;
    for (int x = 0; x <= w; x += 4)
      xy.insert(xy.end(), {double(x), base - amp * std::sin(x * (layer ? 0.021 : 0.013) + layer * 2.0) -
                                          amp * 0.5 * std::sin(x * 0.05 + 1.0)});
    // Closes the wave down to horizon + 30 on both sides so the polygon has a filled body under
    // the crest.
    xy.insert(xy.end(), {double(w), double(horizon + 30), 0.0, double(horizon + 30)});
    FillPolygon(img, xy, c);
  }
  // Grass with mowing stripes, lighter towards the horizon.
  int g0 = horizon + 14;
  VerticalGradient(img, 0, g0, w, h - g0, p["grass_far"], p["grass_near"]);
  for (int i = 0; i < 12; ++i) {
    // Stripe tops are 26 wide at g0 and their bottoms 90 wide at h, both stepping out from the
    // centre, so the stripes fan toward the viewer; only odd i are drawn, leaving gaps between
    // them.
    double x0 = w / 2.0 + (i - 6) * 26, x1 = w / 2.0 + (i - 6) * 90;
    if (i % 2)
      FillPolygon(img, {x0, double(g0), x0 + 26, double(g0), x1 + 90, double(h), x1, double(h)},
                  WithAlpha(p["grass_stripe"], 60));
  }
}

void Band(Image& img, ArtContext& ctx, int y0, int y1, const std::string& top, const std::string& bottom) {
  VerticalGradient(img, 0, y0, img.width, y1 - y0, ctx.palette[top], ctx.palette[bottom]);
  // A faint one-pixel highlight along the band's top edge.
  FillRect(img, 0, y0, img.width, 1, WithAlpha(ctx.palette["white"], 70));
}

int OutlinedText(Image& img, Typeface& face, double size, int x, int baseline, const std::string& text, Rgba fill,
                 Rgba outline, int ow) {
  face.SetSize(size);
  // Outline copies go at every offset inside radius sqrt(ow² + 1), except the centre; for ow = 2
  // that includes (2, 1) but not (2, 2). The fill is drawn last so it sits on top.
  for (int dy = -ow; dy <= ow; ++dy)
    for (int dx = -ow; dx <= ow; ++dx)
      if (dx * dx + dy * dy <= ow * ow + 1 && (dx || dy)) face.Draw(img, x + dx, baseline + dy, text, outline);
  return face.Draw(img, x, baseline, text, fill);
}

void TextAt(Image& img, Typeface& face, double size, int x, int top, const std::string& text, Rgba c) {
  face.SetSize(size);
  // The baseline is set 0.73 * size below `top`; for size 12, lround(8.76) = 9.
  face.Draw(img, x, top + static_cast<int>(std::lround(size * 0.73)), text, c);
}

void CentredText(Image& img, Typeface& face, double size, int cx, int top, const std::string& text, Rgba c) {
  face.SetSize(size);
  // Width is measured after SetSize, so the centring uses the size actually drawn; the half width
  // is rounded down by integer division.
  face.Draw(img, cx - face.Width(text) / 2, top + static_cast<int>(std::lround(size * 0.73)), text, c);
}

void Tabs(Image& img, ArtContext& ctx, const char* left, const char* right, int active) {
  const Palette& p = ctx.palette;
  for (int i = 0; i < 2; ++i) {
    int x = i * 120;
    bool on = i == active;
    FillRect(img, x, 0, 120, 28, p["band_bottom"]);
    // This card is 30 high from y 3, so it reaches past the 28-pixel strip; the full-width line at
    // y 28 is drawn after both tabs, across it.
    FillRoundRect(img, x + 2, 3, 116, 30, 6, on ? p["card"] : p["tab_off_top"], on ? p["card"] : p["tab_off_bottom"]);
    CentredText(img, *ctx.bold, 12, x + 60, 10, i ? right : left, on ? p["ink"] : p["white"]);
  }
  FillRect(img, 0, 28, img.width, 1, p["card_line"]);
}

}  // namespace asset
