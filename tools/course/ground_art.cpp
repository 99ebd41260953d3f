// Ground textures: one tileable 64 x 64 picture per material, so the
// texture that repeats across a hole shows no seams.

#include <cmath>

#include "tools/course/art.h"
#include "tools/course/materials.h"
#include "tools/course/noise.h"

namespace course {

namespace {

constexpr int kSize = 64;

// Each material's grain: the strength of fine (texel) and patchy noise.
// Some materials add a pattern of their own on top.
const double kGrain[kMaterialCount][2] = {{0.04, 0.04}, {0.05, 0.04}, {0.06, 0.04}, {0.12, 0.10}, {0.16, 0.0},
                                          {0.18, 0.0},  {0.05, 0.05}, {0.05, 0.0},  {0.14, 0.06}, {0.0, 0.07}};

Texture Paint(int m, uint32_t seed, Colour base) {
  Texture t(MaterialName(m), kSize, kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      double fine = TiledNoise(seed, x, y, kSize);                       // texel grain
      double mid = TiledFbm(seed + 11, x / 8.0, y / 8.0, kSize / 8, 3);  // patches
      double gx = x, gy = y;
      Colour c = base;
      double k = 1.0 + kGrain[m][0] * fine + kGrain[m][1] * mid;
      switch (m) {
        case kFair:
          // Mowing stripes: alternate halves of the tile are cut in opposite directions.
          k += y < kSize / 2 ? 0.06 : -0.05;
          break;
        case kWild:
          c = Mix(base, {0.62, 0.58, 0.30}, 0.5 + 0.5 * mid);
          break;
        case kForest:
          c = Mix(base, {0.30, 0.24, 0.14}, 0.5 + 0.5 * mid);
          break;
        case kBridge: {
          // Planks across the tile with dark joints.
          int plank = int(gy) % 16;
          k += (plank == 0 ? -0.45 : 0.0) + 0.08 * TiledNoise(seed, gx / 6.0, gy, kSize / 6 + 1);
          break;
        }
        case kWater: {
          double ripple = std::sin((gy + 3.0 * mid) * 2 * M_PI / 16.0);
          k += ripple > 0.85 ? 0.25 : 0.0;
          break;
        }
        default:
          break;
      }
      c = Scale(c, k);
      t.Set(x, y, Rgb565(m == kGreen ? c : LitTexel(c, MaterialLight(m))));
    }
  return t;
}

}  // namespace

std::vector<Texture> GroundTextures(uint32_t seed, const GroundTint& tint) {
  std::vector<Texture> out;
  for (int m = 0; m < kMaterialCount; ++m) {
    Colour base = MaterialColour(m);
    if (m == kWater) base = tint.water;
    out.push_back(Paint(m, seed + 101u * uint32_t(m), base));
  }
  return out;
}

}  // namespace course
