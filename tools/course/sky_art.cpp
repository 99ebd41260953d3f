// The sky strip behind the course: a gradient with clouds, far mountains and
// near wooded hills, all periodic across the 480 columns so it wraps.

#include <cmath>

#include "tools/course/art.h"
#include "tools/course/noise.h"

namespace course {

namespace {
constexpr int kWidth = 480;
constexpr int kRows = 192;

// Height profile along the strip, periodic in 480 columns.
double Profile(uint32_t seed, int x, int period, int octaves) {
  return TiledFbm(seed, x * double(period) / kWidth, 0.5, period, octaves);
}
}  // namespace

SkyLook SkyLookNamed(const std::string& name) {
  if (name == "lake") return {{0.20, 0.42, 0.78}, {0.96, 0.86, 0.74}, {0.46, 0.50, 0.66}, {0.18, 0.36, 0.26}, 0.45, 34};
  return {{0.16, 0.38, 0.86}, {0.78, 0.88, 0.97}, {0.52, 0.60, 0.72}, {0.17, 0.38, 0.16}, 0.30, 46};
}

Texture SkyStrip(uint32_t seed, const SkyLook& look) {
  Texture t("mountain", kWidth, kRows, 0);
  for (int x = 0; x < kWidth; ++x) {
    int ridgeTop = kRows - 20 - int(look.ridgeHeight * (0.55 + 0.45 * Profile(seed, x, 6, 3)));
    int hillTop = kRows - 8 - int(14 * (0.5 + 0.5 * Profile(seed + 5, x, 12, 3)));
    for (int y = 0; y < kRows; ++y) {
      double v = double(y) / (kRows - 1);
      Colour c = Mix(look.zenith, look.horizon, std::pow(v, 1.6));
      double cloud = TiledFbm(seed + 9, x / 40.0, y / 14.0, kWidth / 40, 4);
      double cover = SmoothStep(1.0 - look.clouds, 1.0 - look.clouds + 0.35, 0.5 + 0.5 * cloud);
      if (y < kRows - 40) c = Mix(c, {0.97, 0.97, 0.98}, cover * 0.85);
      if (y >= ridgeTop) {
        double snow = y < ridgeTop + 4 && look.ridgeHeight > 40 ? 0.5 : 0.0;
        double shade = 0.9 + 0.1 * TiledNoise(seed + 3, x / 8.0, y / 8.0, kWidth / 8);
        c = Mix(Scale(look.ridge, shade), {0.95, 0.95, 0.97}, snow);
        c = Mix(c, look.horizon, 0.25);  // distance haze
      }
      if (y >= hillTop) {
        double leaf = TiledNoise(seed + 4, x / 3.0, y / 3.0, kWidth / 3);
        c = Scale(look.hills, 0.85 + 0.15 * leaf);
      }
      t.Set(x, y, Rgb565(c));
    }
  }
  return t;
}

}  // namespace course
