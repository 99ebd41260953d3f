// Ball: the state of one ball in play, and its copies for predictions. A
// plain record (copyable whole, no ownership) stepped once per frame of a
// shot; every length is yards, every speed yards per step.
#pragma once

#include <cstdint>

#include "game/golf/hole/hole.h"
#include "game/world/math/vec3.h"
#include "game/world/model/scene_model.h"

// BallMotion codes.
constexpr uint32_t kMotionRest = 0;
constexpr uint32_t kMotionFlight = 2;
constexpr uint32_t kMotionRoll = 3;

// Shot flag bit 0: a low shot (loft / 3, no bounce kick).
constexpr uint32_t kShotLow = 1;

struct Ball {
  uint32_t motion;
  uint32_t shotFlags;
  SceneModel* terrain;  // the hole's; not owned
  float rollSpeed;
  uint32_t spinKind;  // SpinKind 0, 1 or 2
  float sideSpin;
  uint32_t lie;  // LieType
  int32_t club;
  const void* objects;   // extra collision objects: none in play
  uint32_t previousLie;  // lie at the last launch
  int32_t groundGroup;
  int32_t groundTriangle;  // -1 none
  Vec3 groundPoint;
  uint32_t curveActive;     // side spin and wind act while set
  uint32_t queryEveryStep;  // ground query on every flight step while set
  Vec3 curveOffset;
  Vec3 position;
  Vec3 groundCopy;  // y is the ground height under the ball
  Vec3 velocity;
  Vec3 launchPosition;
  Vec3 previousPosition;
  Vec3 rollDirection;
  Vec3 secondWind;
  Vec3 wind;
  Vec3 cup;
  Vec3 tee;
  uint32_t nearCup;
  uint32_t apexState;  // 0 rising, 1 above 6 yards, 2 fallen back, 3 the round's
  uint32_t bounceCount;
  int32_t stepsSinceBounce;
  int32_t stepsOfLastSegment;
  uint32_t landed;
  CourseRect rect;
  // What the step needs of the hole, kept here so a copy runs alone.
  const uint8_t* groupLie;  // lie code per terrain group; not owned
  int32_t groupCount;
  float terrainLow, terrainHigh;  // lowest and highest point of the terrain
  int32_t stepsSinceLaunch;       // a shot is stopped at kMaxShotSteps
};

// No shot moves longer than this (over two minutes of frames): a safety net
// under the stop rules, so that a shot always ends.
constexpr int32_t kMaxShotSteps = 4000;

struct ShotParams {
  float power;
  uint32_t spinKind;
  float sideSpin;
  uint32_t club;
  Vec3 direction;  // unit, from the ball towards the aim point
  uint32_t flags;  // kShotLow
};

// What happened in one step. Converts to true while the ball still moves,
// so `while (Step(&b))` runs a shot to its end.
constexpr uint32_t kStepMoving = 1;
constexpr uint32_t kStepLanded = 2;   // touched the ground this step
constexpr uint32_t kStepBounced = 4;  // and bounced back into the air
constexpr uint32_t kStepRollStarted = 8;
constexpr uint32_t kStepHoled = 16;
constexpr uint32_t kStepInWater = 32;
constexpr uint32_t kStepOutOfRect = 64;  // outside the course rectangle
constexpr uint32_t kStepAtRest = 128;    // came to rest this step

struct StepResult {
  uint32_t flags;
  explicit operator bool() const { return (flags & kStepMoving) != 0; }
  bool Has(uint32_t f) const { return (flags & f) != 0; }
};

// Velocity and position zero, rest, lie 0, curve and query flags clear.
void ResetBall(Ball* b);
// At every hole start: terrain, rectangle, cup, tee, wind vectors and the
// lies of the terrain's groups.
void SetHole(Ball* b, Hole& h);
// Position, ground copy and previous position all become p.
void PlaceBall(Ball* b, Vec3 p);
// powerIsSpeed: the power is already the launch speed (never so in play).
void Launch(Ball* b, const ShotParams& s, bool powerIsSpeed);
StepResult Step(Ball* b);
void Stop(Ball* b);
float DistanceTravelled(const Ball& b);
void ReturnToLaunch(Ball* b);
