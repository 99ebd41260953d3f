// The ball meets the ground: holed in flight, water, bounce or roll, the
// cup's edges on the green, the roll's stop rules, and no way through a hill.
#include <gtest/gtest.h>

#include <cmath>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/contact.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// The cup's position; distances to it are measured in the x–z plane.
constexpr Vec3 kCup{0, 0, -300};

// A ball in flight launched from the origin, with stepsSinceBounce at 30, past the twenty-step
// bounce limit checked below.
Ball Flying(Hole& h, Vec3 p, Vec3 v) {
  Ball b = BallOn(h, p);
  b.motion = kMotionFlight;
  b.velocity = v;
  b.launchPosition = {0, 0, 0};
  b.stepsSinceBounce = 30;
  return b;
}

TEST(Landing, WithinFourTenthsOfTheCupInFlightIsHoledWhateverTheSpeed) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  struct Case {
    float fromX, vx;
    bool holed;
  } cases[] = {{0.3f, 0, true}, {5.3f, -5.0f, true}, {0.5f, 0, false}};
  for (const Case& c : cases) {
    // One step brings the ball from 0.5 above the green to just under it, at x 0.3 (or 0.5).
    Ball b = Flying(h, {c.fromX, 0.5f, kCup.z}, {c.vx, -0.52f, 0});
    // StepResult tests false when the ball stops moving, which also ends the step loops below.
    const StepResult r = Step(&b);
    EXPECT_EQ(r.Has(kStepHoled), c.holed) << c.fromX;
    EXPECT_EQ(b.lie == kLieHoled, c.holed) << c.fromX;
    if (c.holed) {
      // A holed ball ends the motion.
      EXPECT_FALSE(r);
    }
  }
}

TEST(Landing, WaterStopsTheBallInLie16) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"water", -500, 500, 500, -1000}}), &h));
  // The whole field is water, so the first ground contact stops the ball there.
  Ball b = Flying(h, {0, 0.5f, -100}, {0, -1, -1});
  const StepResult r = Step(&b);
  EXPECT_FALSE(r);
  EXPECT_TRUE(r.Has(kStepInWater));
  EXPECT_EQ(b.lie, kLieWater);
  EXPECT_EQ(b.motion, kMotionRest);
}

TEST(Landing, BouncesOnlyAfterTwentyStepsAndNeverForALowShot) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  struct Case {
    int stepsSinceBounce;
    uint32_t flags;
    bool bounces;
  } cases[] = {{25, 0, true}, {10, 0, false}, {25, kShotLow, false}};
  for (const Case& c : cases) {
    Ball b = Flying(h, {0, 0.5f, -100}, {0, -1, -1});
    b.stepsSinceBounce = c.stepsSinceBounce - 1;  // the step counts itself
    b.shotFlags = c.flags;
    const StepResult r = Step(&b);
    EXPECT_TRUE(r.Has(kStepLanded));
    EXPECT_EQ(r.Has(kStepBounced), c.bounces) << c.stepsSinceBounce << " " << c.flags;
    EXPECT_EQ(b.motion, c.bounces ? kMotionFlight : kMotionRoll);
    EXPECT_EQ(b.stepsSinceBounce, 0);
    EXPECT_GE(b.position.y, 0.0f);  // put back on the ground
  }
}

// Green over the whole field; Rolling puts the ball d to the +x side of the cup, rolling towards
// it along -x.
struct Cup : ::testing::Test {
  Hole h;
  void SetUp() override { ASSERT_TRUE(LoadField(Field({{"green", -500, 500, 500, -1000}}), &h)); }
  Ball Rolling(float d, float speed) {
    Ball b = BallOn(h, {kCup.x + d, 0, kCup.z});
    b.motion = kMotionRoll;
    b.rollSpeed = speed;
    b.rollDirection = {-1, 0, 0};
    return b;
  }
};

TEST_F(Cup, DropsBelowItsSpeedsAndDeflectsOrLipsOutAbove) {
  struct Case {
    float d, speed;
    bool holed;
    float dAfter;  // horizontal distance to the cup after the test
  } cases[] = {
      {0.15f, 0.12f, true, 0.15f}, {0.15f, 0.13f, false, 0.15f}, {0.3f, 0.10f, false, 0.31f},
      {0.3f, 0.20f, false, 0.30f}, {0.45f, 0.05f, false, 0.45f},
  };
  for (const Case& c : cases) {
    Ball b = Rolling(c.d, c.speed);
    EXPECT_EQ(CupTest(&b), c.holed) << c.d << " " << c.speed;
    EXPECT_EQ(b.lie == kLieHoled, c.holed);
    EXPECT_NEAR(std::hypot(b.position.x - kCup.x, b.position.z - kCup.z), c.dAfter, 1e-5f) << c.d << " " << c.speed;
  }
}

TEST_F(Cup, DeflectionTurnsAPassingBallTowardsTheCup) {
  Ball b = Rolling(0.15f, 0.13f);
  b.position.z += 0.1f;  // beside the line
  b.rollDirection = {-1, 0, 0};
  Deflect(&b);
  // The cup lies on the -z side of the ball, so turning towards it makes z negative, and the
  // direction stays a unit vector.
  EXPECT_LT(b.rollDirection.z, 0.0f);
  EXPECT_NEAR(Length(b.rollDirection), 1.0f, 1e-5f);
}

TEST_F(Cup, APuttAtTheCupWithPaceDrops) {
  // Starts 8 units on the +z side of the cup and putts towards -z; the 2000-step cap keeps a ball
  // that never stops from hanging the test.
  Ball b = BallOn(h, {0, 0, kCup.z + 8});
  Launch(&b, ShotParams{0.35f, 0, 0, kPutter, {0, 0, -1}, 0}, false);
  int steps = 0;
  while (Step(&b) && steps < 2000) ++steps;
  EXPECT_EQ(b.lie, kLieHoled);
}

TEST(Roll, OffTheGreenStopsWithin61StepsOfTheLastBounceEvenOnASlope) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"rough", -500, 500, 500, -1000, 0, 0, 0.9f}}), &h));
  Ball b = BallOn(h, {0, -90, -100});
  b.motion = kMotionRoll;
  b.rollSpeed = 2.0f;
  b.rollDirection = {0, 0, -1};
  int steps = 0;
  while (Step(&b) && steps < 500) ++steps;
  // Adding 1 counts the final step, the one that returned false.
  EXPECT_LE(steps + 1, 61);
  EXPECT_EQ(b.motion, kMotionRest);
}

TEST(Roll, WithoutGroundUnderItTheBallStops) {
  Hole h;
  // A 20-by-20 patch; rolling towards -z from its centre takes the ball off the ground after about
  // 10 units.
  ASSERT_TRUE(LoadField(Field({{"fair", -10, 10, 10, -10}}), &h));
  Ball b = BallOn(h, {0, 0, 0});
  b.motion = kMotionRoll;
  b.rollSpeed = 0.5f;
  b.rollDirection = {0, 0, -1};
  int steps = 0;
  while (Step(&b) && steps < 5000) ++steps;
  EXPECT_LT(steps, 100);
  EXPECT_EQ(b.motion, kMotionRest);
}

TEST(Ground, ALowShotIntoAHillsideNeverPassesThroughIt) {
  Hole h;
  // Rises half a yard per yard northwards; the low driver climbs at 4.3 degrees.
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000, 0, 0, -0.5f}}), &h));
  Ball b = BallOn(h, {0, 0, 0});
  Launch(&b, ShotParams{1.0f, 0, 0, 0, {0, 0, -1}, kShotLow}, false);
  for (int i = 0; i < 2000 && Step(&b); ++i) {
    // The hill's surface is y = -0.5 * z, so at z = -10 the ground is at y = 5. Each step may be
    // at most 0.06 below it.
    const float ground = -0.5f * b.position.z;
    ASSERT_GE(b.position.y, ground - 0.06f) << "step " << i;
  }
  EXPECT_EQ(b.motion, kMotionRest);
  // Once the ball is at rest it must be on or above the surface, within 1e-3.
  EXPECT_GE(b.position.y, -0.5f * b.position.z - 1e-3f);
}

}  // namespace
