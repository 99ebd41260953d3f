// One simulation step of the ball: flight (drag, gravity, curve, wind) or
// roll, the course rectangle, the floor under the terrain, and the landing.
#include <cmath>

#include "game/golf/ball/ball.h"
#include "game/golf/ball/ball_math.h"
#include "game/golf/ball/contact.h"
#include "game/golf/ball/ground.h"

namespace {

constexpr float kDrag = -0.03f;
constexpr float kGravity = 0.02f;
constexpr float kRollStartSpeed = 0.0015f;
constexpr float kApexHeight = 6.0f;
constexpr float kFloorBelowTerrain = 10.0f;
constexpr float kNearCupSquared = 7.0f;

void FlightStep(Ball* b) {
  b->position += b->velocity;
  b->velocity += b->velocity * kDrag;
  b->velocity.y -= kGravity;
  if (b->curveActive) {
    b->position += b->curveOffset;
    const Vec3 s = BallSetLength({-b->velocity.z, 0, b->velocity.x}, b->sideSpin);
    b->curveOffset += s;
    b->curveOffset *= 0.99f;
    b->sideSpin *= 0.97f;
    float w = BallLength(b->velocity) * ((b->position.y - b->launchPosition.y) + 100.0f) * 0.0005f;
    if (b->stepsSinceBounce < 50) w = static_cast<float>(b->stepsSinceBounce) * w * 0.02f;
    b->position += b->wind * w;
  }
  if (b->queryEveryStep && QueryGround(b)) b->groundCopy = b->groundPoint;
  if (BallLength(b->velocity) < kRollStartSpeed) StartRoll(b, false);
}

// The flying ball against the ground under it. A descending ball is tested
// as it always was; a rising ball is tested too, so that it cannot climb
// through a hillside steeper than its path.
void GroundContact(Ball* b, uint32_t* events) {
  if (!(b->position.y < b->terrainHigh)) return;
  if (!b->queryEveryStep) {
    if (!QueryGround(b)) return;
    b->groundCopy = b->groundPoint;
  }
  if (b->groundTriangle < 0 || b->position.y > b->groundPoint.y) return;
  b->lie = GroupLie(*b, b->groundGroup);
  Bounce(b, b->groundTriangle, b->lie, events);
  *events |= kStepLanded;
  if (b->motion != kMotionRest) b->landed = 1;
}

}  // namespace

StepResult Step(Ball* b) {
  uint32_t events = 0;
  if (b->motion == kMotionRest) return {0};
  b->previousPosition = b->position;
  b->stepsSinceBounce += 1;
  b->stepsSinceLaunch += 1;
  if (b->motion == kMotionFlight)
    FlightStep(b);
  else if (b->motion == kMotionRoll)
    RollStep(b, &events);
  if (!InsideCourseRect(b->rect, b->position.x, b->position.z)) {
    b->velocity.x = 0;
    b->velocity.z = 0;
    b->curveActive = 0;
    events |= kStepOutOfRect;
  }
  if (b->position.y < b->terrainLow - kFloorBelowTerrain) {
    Stop(b);
    b->lie = 0;  // nothing under the ball: the rest rules send it back
  }
  if (b->stepsSinceLaunch >= kMaxShotSteps && b->motion != kMotionRest) Stop(b);
  b->landed = 0;
  if (b->motion == kMotionFlight) {
    GroundContact(b, &events);
    if (b->motion == kMotionFlight) {
      const float h = b->position.y - b->launchPosition.y;
      if (b->apexState == 0 && h > kApexHeight) b->apexState = 1;
      if (b->apexState == 1 && h < kApexHeight) b->apexState = 2;
    }
  }
  const float dx = b->position.x - b->cup.x, dz = b->position.z - b->cup.z;
  b->nearCup = dx * dx + dz * dz < kNearCupSquared ? 1 : 0;
  if (b->motion == kMotionRest) return {events | kStepAtRest};
  return {events | kStepMoving};
}
