// More of the roll and the step worked by hand: the slope's part in the
// stop rule off the green, the plane the roll follows (the triangle of the
// step before), and the floor under the terrain.
#include <gtest/gtest.h>

#include <cmath>

#include "game/golf/ball/lie_table.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// Fairway y = s x, friction f = 0.007: a = s / sqrt(1 + s^2) x 0.49. A slow
// ball stops when a - f < 20 f = 0.14: slope 0.3 gives a = 0.1408 (0.1338
// after the friction), slope 0.32 a = 0.1493 (0.1423), slope 0.28 0.1322.
TEST(RollStop, OffTheGreenASlowBallStopsOnlyWhereTheSlopeIsGentle) {
  const struct {
    float slope;
    bool stops;
  } cases[] = {{0.28f, true}, {0.3f, true}, {0.32f, false}, {0.36f, false}};
  for (const auto& c : cases) {
    Hole h;
    ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000, 0, c.slope, 0}}), &h));
    Ball b = BallOn(h, {0, 0, -100});
    b.motion = kMotionRoll;
    b.rollSpeed = 0.05f;  // under 10 frictions after the step
    b.rollDirection = {0, 0, -1};
    b.stepsSinceBounce = 0;
    Step(&b);
    EXPECT_EQ(b.motion, c.stops ? kMotionRest : kMotionRoll) << c.slope;
  }
}

// The step solves for the plane of the triangle found by the query of the
// step before; the first step onto a new slope still runs on the old ground.
// Level fairway for x < 0 (its first triangle reaches the corner x 0, z 500),
// y = 0.2 x beyond.
TEST(RollStep, TheBallFollowsTheGroundOfTheStepBefore) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 0, -1000}, {"fair", 0, 500, 500, -1000, 0, 0.2f, 0}}), &h));
  Ball b = BallOn(h, {-0.5f, 0, 499});
  ASSERT_EQ(b.groundTriangle, 0);
  b.motion = kMotionRoll;
  b.rollSpeed = 1.0f;
  b.rollDirection = {1, 0, 0};
  b.stepsSinceBounce = 0;
  Step(&b);  // onto the slope, on the level triangle
  EXPECT_NEAR(b.position.x, 0.5f, 1e-5);
  EXPECT_NEAR(b.position.y, -0.05f, 1e-5);
  // Each step moves the ball by its speed, which loses the fairway's 0.007.
  Step(&b);  // started on the slope, still solved on the level triangle
  EXPECT_NEAR(b.position.x, 0.5 + 0.993, 1e-5) << "no drift on level ground";
  EXPECT_NEAR(b.position.y, -0.05f, 1e-5);
  Step(&b);  // now the slope: drift g |g| 0.49 down it, height 0.2 x
  const double g = 0.2 / std::sqrt(1.04);
  EXPECT_NEAR(b.position.x, 1.493 + 0.986 - g * g * 0.49, 1e-4);
  EXPECT_NEAR(b.position.y, 0.2 * b.position.x - 0.05, 1e-4);
}

// Ten yards under the terrain's lowest point (here 0) the ball stops with
// no lie; at exactly ten it still falls.
TEST(FloorRule, TheBallStopsOnlyBelowTenYardsUnderTheTerrain) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -50, 50, 50, -50}}), &h));
  const struct {
    float fall;
    bool stops;
  } cases[] = {{0.5f, false}, {0.75f, true}};
  for (const auto& c : cases) {
    Ball b = BallOn(h, {0, -9.5f, -200});  // inside the course, off the ground
    b.motion = kMotionFlight;
    b.velocity = {0, -c.fall, 0};
    b.lie = kLieFair;
    const StepResult r = Step(&b);
    EXPECT_EQ(static_cast<bool>(r), !c.stops) << c.fall;
    EXPECT_EQ(b.motion, c.stops ? kMotionRest : kMotionFlight) << c.fall;
    if (c.stops) {
      EXPECT_EQ(b.lie, 0u);
    }
  }
}

}  // namespace
