// The rolling ball: its start after a flight or as a putt, and one step over
// the terrain's slopes with friction, until a stop rule holds.
#include "game/golf/ball/ball_math.h"
#include "game/golf/ball/clubs.h"
#include "game/golf/ball/contact.h"
#include "game/golf/ball/ground.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"

namespace {

constexpr float kSlopeDrift = 0.49f;
constexpr float kGreenDrift = 0.7f;
constexpr float kSteepAxis = 0.97f;
constexpr float kSink = 0.05f;
constexpr int kMaxRollSteps = 61;

float ClubFactor(int club) {
  if (club <= 4) return 1.0f - static_cast<float>(club) / 18.0f;
  if (club <= 8) return 0.91f - static_cast<float>(club + 5) / 15.0f;
  if (club <= kPitchingWedge) return 0.01f;
  return 0.08f;
}

float SpinFactor(uint32_t kind) { return kind == 2 ? 1.2f : kind == 1 ? 1.0f : 0.85f; }

// At rest the ball lies on the ground, not in it.
void StopOnGround(Ball* b) {
  Stop(b);
  if (QueryGround(b)) {
    b->position.y = b->groundPoint.y;
    b->groundCopy = b->groundPoint;
  }
}

}  // namespace

void StartRoll(Ball* b, bool putt) {
  b->motion = kMotionRoll;
  b->curveOffset = {0, 0, 0};
  Vec3 dir;
  if (putt) {
    b->velocity.y = 0;
    dir = b->velocity;
    b->rollSpeed = BallLength(b->velocity);
  } else {
    Vec3 v = b->velocity;
    v.y *= ClubFactor(b->club) * SpinFactor(b->spinKind);
    b->rollSpeed = BallLength(v);
    dir = b->position - b->previousPosition;
  }
  dir.y = 0;
  b->rollDirection = BallNormalise(dir);
}

void RollStep(Ball* b, uint32_t* events) {
  int t = b->groundTriangle;
  UpdateLie(b);
  if (t < 0) t = b->groundTriangle;  // a ball placed without a query yet
  Plane pl;
  if (b->lie == kLieNone || !TrianglePlane(*b, t, &pl)) {
    // No ground to roll on: the ball would never stop by itself.
    Stop(b);
    b->lie = kLieNone;
    *events |= kStepAtRest;
    return;
  }
  const float f = LieFriction(b->lie);
  const bool green = b->lie == kLieGreen;
  b->position += b->rollDirection * b->rollSpeed;
  const Vec3 n = pl.normal;
  const Vec3 g{n.x, 0, n.z};
  float a = BallLength(g) * kSlopeDrift;
  if (green) a *= kGreenDrift;
  b->position += g * a;
  if (green) {
    Vec3 d = b->position - b->previousPosition;
    d.y = 0;
    b->rollDirection = BallNormalise(d);
  }
  b->rollSpeed -= f;
  // Friction slows the ball; it never rolls it backwards.
  if (b->rollSpeed < 0) b->rollSpeed = 0;
  const int axis = n.x > kSteepAxis || n.x < -kSteepAxis ? 0 : n.z > kSteepAxis || n.z < -kSteepAxis ? 2 : 1;
  b->position = OntoPlane(pl, b->position, axis);
  b->groundCopy = b->position;
  b->position.y -= kSink;
  if (!green) {
    if ((b->rollSpeed < 10 * f && a - f < 20 * f) || b->stepsSinceBounce >= kMaxRollSteps) StopOnGround(b);
    return;
  }
  if (CupTest(b)) {
    *events |= kStepHoled;
    return;
  }
  if (b->rollSpeed < f) StopOnGround(b);
}
