// The flying ball meets the ground: it is holed, stops in water, bounces on
// with a kick of its spin, or starts to roll.
#include "game/golf/ball/ball_math.h"
#include "game/golf/ball/clubs.h"
#include "game/golf/ball/contact.h"
#include "game/golf/ball/ground.h"
#include "game/golf/ball/lie_table.h"

namespace {

constexpr float kHoledInFlight = 0.4f;
constexpr float kMinBounce = 0.15f;
constexpr int kStepsBetweenBounces = 20;

float Kick(uint32_t spinKind) { return spinKind == 2 ? 0.06f : spinKind == 1 ? 0.04f : 0.02f; }

float Component(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 2 ? v.z : v.y; }

}  // namespace

void Bounce(Ball* b, int triangle, uint32_t lie, uint32_t* events) {
  b->bounceCount += 1;
  const Vec3 incoming = b->velocity;
  Plane pl;
  if (!TrianglePlane(*b, triangle, &pl)) return;
  const Vec3 n = pl.normal;
  const int axis = LargestAxis(n);
  const float along = Dot(b->velocity, n);
  if (along > 0) {
    // Moving away from the surface already; only keep it from travelling
    // under the ground.
    b->position = OntoPlane(pl, b->position, axis);
    return;
  }
  const float s = BallLength(b->velocity);
  if (lie == kLieWater) {
    Stop(b);
    *events |= kStepInWater;
    return;
  }
  const float k = LieBounce(lie) * s;
  if (Distance(b->position, b->cup) < kHoledInFlight) {
    b->lie = kLieHoled;
    Stop(b);
    *events |= kStepHoled;
    return;
  }
  if (s > 0) {
    const Vec3 d = b->velocity * (1.0f / s);
    // q is d slid along the normal's main axis onto the plane; |q - d| is
    // how far that took it.
    const float nk = Component(n, axis);
    const float slide = nk != 0 ? Dot(n, d) / nk : 0.0f;
    const float qd = slide < 0 ? -slide : slide;
    b->velocity = (d + n * (2.0f * qd)) * k;
  }
  b->position = OntoPlane(pl, b->position, axis);
  if (k >= kMinBounce && b->stepsSinceBounce >= kStepsBetweenBounces && !(b->shotFlags & kShotLow)) {
    b->velocity += BallNormalise(incoming) * Kick(b->spinKind);
    *events |= kStepBounced;
  } else {
    StartRoll(b, false);
    *events |= kStepRollStarted;
  }
  b->stepsOfLastSegment = b->stepsSinceBounce;
  b->stepsSinceBounce = 0;
}
