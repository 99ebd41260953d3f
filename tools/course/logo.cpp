/*
 * Paints the course pictures from the definition's seed, sky, water and logo colours and encodes
 * each one as a 4-bit bitmap. MakeLogo and MakeEmblem fill a full-colour pixel array, top row
 * first. WriteBmp4 then dithers each pixel to the nearest palette entry and writes the headers,
 * the palette and the packed rows. Palette holds the flat colours the logo paints, so those find
 * an exact entry.
 */
#include "tools/course/logo.h"

#include <cmath>

#include "common/bytes/byte_writer.h"
#include "tools/course/materials.h"
#include "tools/course/noise.h"

namespace course {

std::vector<uint8_t> WriteBmp4(int width, int height, const std::vector<Colour>& palette,
                               const std::vector<Colour>& pixels) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // Two pixels per byte, rounded up, then padded to a multiple of four: width 160 gives 80 bytes,
  // and width 5 gives 3, padded to 4.
  const int rowBytes = ((width + 1) / 2 + 3) & ~3;
  // Pixel data begins at byte 118, after the 14-byte file header, the 40-byte info header and 16
  // four-byte palette entries.
  const uint32_t dataAt = 14 + 40 + 16 * 4;
  ByteWriter w;
  w.Raw("BM", 2);
  w.U32(dataAt + uint32_t(rowBytes * height));
  w.U32(0);
  w.U32(dataAt);
  w.U32(40);
  w.I32(width);
  w.I32(height);  // positive: rows stored bottom-up
  w.U16(1);
  w.U16(4);
  w.U32(0);  // uncompressed
  w.U32(uint32_t(rowBytes * height));
  w.U32(2835);
  w.U32(2835);
  w.U32(16);
  w.U32(0);
  // Always 16 entries in blue, green, red, zero order; entries past the given palette are written
  // black.
  for (int i = 0; i < 16; ++i) {
    Colour c = i < int(palette.size()) ? palette[i] : Colour{0, 0, 0};
    w.U8(uint32_t(std::lround(Clamp(c.b, 0, 1) * 255)));
    w.U8(uint32_t(std::lround(Clamp(c.g, 0, 1) * 255)));
    w.U8(uint32_t(std::lround(Clamp(c.r, 0, 1) * 255)));
    w.U8(0);
  }
  // Output rows run from the bottom one up, while pixels is indexed top row first.
  for (int y = height - 1; y >= 0; --y) {
    std::vector<uint8_t> row(size_t(rowBytes), 0);
    for (int x = 0; x < width; ++x) {
      Colour c = pixels[size_t(y) * width + x];
      // The Bayer rank shifts all three channels alike: rank 0 gives about -0.042 and rank 15
      // about +0.042.
      double d = (kBayer[y & 3][x & 3] / 16.0 - 0.47) * 0.09;
      c = {c.r + d, c.g + d, c.b + d};
      int best = 0;
      double bestDist = 1e9;
      for (size_t i = 0; i < palette.size(); ++i) {
        double dr = c.r - palette[i].r, dg = c.g - palette[i].g, db = c.b - palette[i].b;
        // Differences are weighted most for green, then red, then blue; on a tie the lower index
        // is kept.
        double dist = dr * dr * 0.3 + dg * dg * 0.59 + db * db * 0.11;
        if (dist < bestDist) {
          bestDist = dist;
          best = int(i);
        }
      }
      // The even pixel of each pair fills the high nibble.
      row[size_t(x / 2)] |= uint8_t(x % 2 == 0 ? best << 4 : best);
    }
    w.Raw(row.data(), row.size());
  }
  return w.bytes;
}

namespace {

std::vector<Colour> Palette(const CourseDef& def) {
  return {{0, 0, 0},
          {1, 1, 1},
          {0.20, 0.40, 0.82},
          {0.45, 0.65, 0.92},
          {0.75, 0.86, 0.97},
          {0.50, 0.58, 0.70},
          {0.15, 0.34, 0.14},
          MaterialColour(kFair),
          MaterialColour(kGreen),
          MaterialColour(kBunker),
          def.water,
          {def.water.r + 0.25, def.water.g + 0.25, def.water.b + 0.2},
          {0.88, 0.14, 0.12},
          {0.40, 0.26, 0.14},
          def.logo,
          {0.35, 0.55, 0.22}};
}

}  // namespace

std::vector<uint8_t> MakeLogo(const CourseDef& def) {
  const int W = kLogoWidth, H = kLogoHeight;
  std::vector<Colour> px(size_t(W * H));
  bool lake = def.sky == "lake";
  // Each later test overwrites the colour, so the order sets the layering: sky, ridge, ground with
  // green, bunker and water, then trees, the flag and finally the border in the logo colour.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      double v = double(y) / H;
      Colour c = Mix({0.20, 0.40, 0.82}, {0.75, 0.86, 0.97}, v * 1.6);
      double ridge = 30 - 8 * (0.5 + 0.5 * Fbm(def.seed, x / 30.0, 0.5, 3));
      double ground = 44 - 5 * std::sin(x / 35.0 + def.seed % 7) - 3 * Fbm(def.seed + 1, x / 20.0, 1.5, 2);
      if (y > ridge) c = {0.50, 0.58, 0.70};
      if (y > ground) {
        c = Mix(MaterialColour(kRough), MaterialColour(kFair), 0.5 + 0.5 * std::sin(x / 9.0));
        // The green with the flag, a bunker beside it.
        double gx = (x - 118) / 26.0, gy = (y - 56) / 7.0;
        if (gx * gx + gy * gy < 1) c = MaterialColour(kGreen);
        double bx = (x - 86) / 10.0, by = (y - 60) / 3.5;
        if (bx * bx + by * by < 1) c = MaterialColour(kBunker);
        // A lake sky widens the water's ellipse from half-sizes 22 by 4 to 48 by 9 pixels, and
        // every third row of water is mixed 15% towards white.
        double wx = (x - 60) / (lake ? 48.0 : 22.0), wy = (y - 66) / (lake ? 9.0 : 4.0);
        if (wx * wx + wy * wy < 1) c = Mix(def.water, {1, 1, 1}, 0.15 * (y % 3 == 0));
      }
      // Trees on the left.
      for (int t = 0; t < 3; ++t) {
        double tx = (x - (12 + 15 * t)) / 7.0, ty = (y - (34 + 3 * t)) / 11.0;
        if (tx * tx + ty * ty < 1) c = {0.13, 0.32, 0.13};
        if (std::abs(x - (12 + 15 * t)) < 1.5 && y > 40 + 3 * t && y < 50 + 3 * t) c = {0.40, 0.26, 0.14};
      }
      if (x == 120 && y >= 30 && y <= 56) c = {1, 1, 1};                                    // pole
      // Integer division tapers the pennant: at x 121 it covers rows 30 to 34, and at x 131 it
      // covers none.
      if (x > 120 && x < 132 && y >= 30 && y < 30 + (132 - x) / 2) c = {0.88, 0.14, 0.12};  // pennant
      if (x == 0 || y == 0 || x == W - 1 || y == H - 1) c = def.logo;
      px[size_t(y) * W + x] = c;
    }
  return WriteBmp4(W, H, Palette(def), px);
}

std::vector<uint8_t> MakeEmblem(const CourseDef& def) {
  const int S = kEmblemSize;
  std::vector<Colour> px(size_t(S * S), {0, 0, 0});
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      double dx = x + 0.5 - S / 2.0, dy = y + 0.5 - S / 2.0, r = std::hypot(dx, dy);
      Colour c = {0, 0, 0};
      if (r < 15.5) c = def.logo;
      // Inside radius 13 the rows above 21 are white and the rest green, ringed by the logo colour
      // out to 15.5 with black beyond.
      if (r < 13) c = y > 20 ? MaterialColour(kGreen) : Colour{1, 1, 1};
      if (r < 13 && x == 15 && y >= 7 && y <= 21) c = {0.3, 0.3, 0.3};
      if (r < 13 && x > 15 && x < 23 && y >= 7 && y < 7 + (23 - x) / 2 + 1) c = {0.88, 0.14, 0.12};
      px[size_t(y) * S + x] = c;
    }
  return WriteBmp4(S, S, Palette(def), px);
}

std::vector<uint8_t> MakeEmblemMask() {
  const int S = kEmblemSize;
  std::vector<Colour> px(size_t(S * S));
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) {
      double r = std::hypot(x + 0.5 - S / 2.0, y + 0.5 - S / 2.0);
      px[size_t(y) * S + x] = r < 15.5 ? Colour{0, 0, 0} : Colour{1, 1, 1};
    }
  return WriteBmp4(S, S, {{0, 0, 0}, {1, 1, 1}}, px);
}

}  // namespace course
