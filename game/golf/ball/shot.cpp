/*
 * Aims a side-error-free shot from the ball's position at a point; a negative club becomes club 0.
 */
#include "game/golf/ball/shot.h"

ShotParams StraightShot(const Ball& b, Vec3 aim, int club, float power) {
  ShotParams s{};
  s.power = power;
  s.club = static_cast<uint32_t>(club < 0 ? 0 : club);
  s.direction = Normalise(aim - b.position);
  return s;
}
