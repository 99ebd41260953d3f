/*
 * Builds the quarter-degree sine and cosine table once, on first use, and maps degrees to its
 * indices.
 */
#include "game/world/math/angle_table.h"

#include <cmath>

namespace {

AngleTable Build() {
  AngleTable t;
  for (int i = 0; i < kAngleCount; ++i) {
    double a = i * 0.25 * M_PI / 180.0;
    t.sine[i] = static_cast<float>(std::round(std::sin(a) * 1e6) / 1e6);
    t.cosine[i] = static_cast<float>(std::round(std::cos(a) * 1e6) / 1e6);
  }
  return t;
}

}  // namespace

const AngleTable& Angles() {
  static const AngleTable table = Build();
  return table;
}

int AngleIndex(double degrees) {
  if (!std::isfinite(degrees)) return 0;
  double a;
  if (degrees < 0) {
    a = std::fmod(-(degrees - 0.00005), 360.0);
    a = 360.0 - a;
  } else {
    a = std::fmod(degrees + 0.00005, 360.0);
  }
  // For example -90 gives a = 269.99995, times 4 = 1079.9998, so index 1079. A value of exactly
  // 360 wraps to 0.
  int i = static_cast<int>(a * 4.0);
  if (i >= kAngleCount) i -= kAngleCount;
  if (i < 0) i = 0;
  return i;
}
