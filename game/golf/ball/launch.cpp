// Launch: the ball leaves the ground (or, for a putt, starts rolling) with
// the speed of the club and the power, along the shot's direction.
#include <cmath>

#include "game/golf/ball/ball.h"
#include "game/golf/ball/ball_math.h"
#include "game/golf/ball/clubs.h"
#include "game/golf/ball/contact.h"
#include "game/world/math/angle_table.h"

void Launch(Ball* b, const ShotParams& s, bool powerIsSpeed) {
  b->apexState = 0;
  b->bounceCount = 0;
  b->stepsSinceBounce = 0;
  b->stepsOfLastSegment = 0;
  b->stepsSinceLaunch = 0;
  b->landed = 0;
  b->spinKind = 0;
  b->club = static_cast<int32_t>(s.club < kClubCount ? s.club : kClubCount - 1);
  b->previousLie = b->lie;
  const Club& club = ClubAt(b->club);
  if (b->club == kPutter) {
    // A negative power is no power at all, not a square root's NaN.
    const float speed = std::sqrt(s.power > 0 ? s.power : 0.0f) * club.speedFactor;
    b->velocity = s.direction * speed;
    b->launchPosition = b->position;
    b->sideSpin = 0;
    StartRoll(b, true);
    return;
  }
  const float v = powerIsSpeed ? s.power : s.power * club.speedFactor;
  float loft = club.loft;
  if (s.flags & kShotLow) loft /= 3.0f;
  const int a = AngleIndex(loft);
  b->velocity = s.direction * (CosIndex(a) * v);
  b->velocity.y = SinIndex(a) * v;
  b->curveOffset = {0, 0, 0};
  b->launchPosition = b->position;
  b->motion = kMotionFlight;
  b->sideSpin = s.sideSpin * 0.1f;
  b->spinKind = s.spinKind;
  b->shotFlags = s.flags;
}
