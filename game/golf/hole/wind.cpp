/*
 * Draws the hole's two wind pairs from the program's random source and turns a direction index and
 * strength into a horizontal push vector, wrapping the direction into the angle table first.
 */
#include "game/golf/hole/wind.h"

#include "game/world/math/angle_table.h"
#include "platform/ce/random.h"

void DrawWind(HoleWind* w) {
  // Four separate statements: the order of the draws is part of the replay.
  w->direction = ce::Random() % kAngleCount;
  w->strength = ce::Random() % 9;
  w->direction2 = ce::Random() % kAngleCount;
  w->strength2 = ce::Random() % 9;
}

namespace {
// The double modulo keeps negatives in range: -1 wraps to kAngleCount - 1.
int Wrap(int i) { return ((i % kAngleCount) + kAngleCount) % kAngleCount; }
}  // namespace

Vec3 WindVector(int direction, int strength) {
  const int i = Wrap(direction);
  const float s = static_cast<float>(strength) * 0.3f;
  return {-SinIndex(i) * s, 0, -CosIndex(i) * s};
}

Vec3 SecondWindVector(int direction, int strength) {
  const int i = Wrap(direction);
  const float s = 0.01f * static_cast<float>(strength) * 0.05f;
  return {-SinIndex(i) * s, 0, -CosIndex(i) * s};
}
