// Billboard pictures: the ball, its shadow, the flag, the cup, the
// out-of-bounds stake and the scenery trees. Sprite textures are square and
// keyed by their top-left texel.

#include <algorithm>
#include <cmath>

#include "tools/course/art.h"
#include "tools/course/noise.h"

namespace course {

namespace {

Texture Ball(const char* name, double spin) {
  Texture t(name, 16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      double u = (x + 0.5 - 8) / 6.5, v = (y + 0.5 - 8) / 6.5;
      if (u * u + v * v > 1) continue;
      // Lit from the upper left; a few dimples turn with `spin`.
      double light = 0.78 + 0.22 * (-0.5 * u - 0.6 * v);
      double a = std::atan2(v, u) + spin;
      if (std::fmod(a + 8 * M_PI, M_PI / 3) < 0.18 && u * u + v * v > 0.25) light -= 0.12;
      t.Set(x, y, Rgb565({light, light, light * 0.98}));
    }
  return t;
}

Texture Shadow() {
  Texture t("shadow", 16, 16);
  Disc(t, 8, 8, 7, 7, {0.05, 0.10, 0.05});
  return t;
}

Texture Flag() {
  Texture t("holeflag", 32, 32);
  Stroke(t, 8, 2, 8, 31, 0.9, {0.95, 0.95, 0.92});  // pole
  for (int y = 2; y < 13; ++y) {                    // pennant, waving
    double reach = 22.0 * (1.0 - std::abs(y - 7.5) / 7.0);
    for (int x = 9; x < 9 + int(reach); ++x) {
      double wave = 0.9 + 0.1 * std::sin(x * 0.6);
      t.Set(x, y + int(std::sin(x * 0.35) * 1.2), Rgb565({0.92 * wave, 0.12, 0.10}));
    }
  }
  Disc(t, 8, 2, 1.4, 1.4, {0.98, 0.84, 0.20});  // ball on the pole top
  return t;
}

Texture Cup() {
  Texture t("holecup", 16, 16);
  Disc(t, 8, 13, 7, 2.6, {0.92, 0.92, 0.90});    // white liner rim
  Disc(t, 8, 13, 5.8, 1.9, {0.05, 0.06, 0.05});  // the hole
  return t;
}

Texture ObMark() {
  Texture t("ob_mark", 16, 16);
  Stroke(t, 8, 2, 8, 15, 1.6, {0.96, 0.96, 0.96});
  Stroke(t, 8, 2, 8, 4, 1.6, {0.10, 0.10, 0.10});
  return t;
}

// A lumpy crown of leaves: an ellipse with a noisy edge, lit from the upper
// left, leaf texture from finer noise. Rows below `baseRow` are left out.
struct Crown {
  double cx, cy, rx, ry;
  double wobble, edgeScale;
  Colour colour;
  int baseRow = 64;
};

void PaintCrown(Texture& t, uint32_t seed, const Crown& c) {
  for (int y = 0; y < std::min(c.baseRow, t.height); ++y)
    for (int x = 0; x < t.width; ++x) {
      double u = (x - c.cx) / c.rx, v = (y - c.cy) / c.ry;
      double edge = 1.0 + c.wobble * ValueNoise(seed, x / c.edgeScale, y / c.edgeScale);
      if (u * u + v * v > edge * edge) continue;
      double light = 0.75 + 0.25 * (-0.5 * u - 0.6 * v) + 0.15 * ValueNoise(seed + 1, x / 2.5, y / 2.5);
      t.Set(x, y, Rgb565(Scale(c.colour, light)));
    }
}

const Colour kBark = {0.36, 0.24, 0.14};

Texture Broadleaf(uint32_t seed) {
  Texture t("tree1", 64, 64);
  Stroke(t, 32, 63, 32, 36, 3.2, kBark);
  Stroke(t, 32, 44, 24, 36, 1.5, kBark);
  PaintCrown(t, seed, {32, 25, 27, 23, 0.18, 5, {0.20, 0.46, 0.16}, 52});
  return t;
}

// Pine: stacked dark tiers narrowing to the top.
Texture Pine(uint32_t seed) {
  Texture t("tree2", 64, 64);
  Stroke(t, 32, 63, 32, 50, 2.5, kBark);
  for (int y = 2; y < 56; ++y) {
    double tier = std::fmod(y - 2, 13.0) / 13.0;
    double half = (y - 2) * 0.42 * (0.7 + 0.3 * tier) + 1;
    for (int x = 0; x < 64; ++x) {
      if (std::abs(x + 0.5 - 32) > half) continue;
      double light = 0.8 + 0.25 * (x < 32 ? 0.3 : -0.2) + 0.12 * ValueNoise(seed, x / 2.0, y / 2.0) - 0.2 * tier;
      t.Set(x, y, Rgb565(Scale({0.10, 0.32, 0.16}, light)));
    }
  }
  return t;
}

// Poplar: a tall narrow crown.
Texture Poplar(uint32_t seed) {
  Texture t("tree3", 64, 64);
  Stroke(t, 32, 63, 32, 52, 2.0, kBark);
  PaintCrown(t, seed, {32, 29, 11, 28, 0.15, 3.5, {0.28, 0.50, 0.18}, 58});
  return t;
}

// Bush: a low wide crown with a flat base.
Texture Bush(uint32_t seed) {
  Texture t("bush", 64, 64);
  PaintCrown(t, seed, {32, 46, 30, 18, 0.2, 4, {0.24, 0.44, 0.14}, 63});
  return t;
}

}  // namespace

std::vector<Texture> MarkerTextures() {
  return {ObMark(), Ball("ball", 0.0), Ball("ball1", 0.35), Ball("ball2", 0.7), Shadow(), Flag(), Cup()};
}

std::vector<Texture> TreeTextures(uint32_t seed) {
  return {Broadleaf(seed + 1), Pine(seed + 2), Poplar(seed + 3), Bush(seed + 4)};
}

}  // namespace course
