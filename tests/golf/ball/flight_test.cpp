// Launch and flight: the clubs' worked figures over flat ground, the low
// shot, the putt, the course rectangle, side spin and wind.
#include <gtest/gtest.h>

#include <cmath>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/ball/shot.h"
#include "game/world/math/angle_table.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

constexpr Vec3 kNorth{0, 0, -1};

// Flat fairway far below the launch point, so the flight is free until the
// ball first comes below its launch height.
struct FreeFlight : ::testing::Test {
  Hole hole;
  void SetUp() override { ASSERT_TRUE(LoadField(Field({{"fair", -2000, 2000, 2000, -2000, -50}}), &hole)); }
  Ball Launched(int club, float power, uint32_t flags = 0) {
    Ball b = BallOn(hole, {0, 0, 0});
    ShotParams s{power, 0, 0, static_cast<uint32_t>(club), kNorth, flags};
    Launch(&b, s, false);
    return b;
  }
};

struct Carry {
  int club;
  int steps;    // first step below the launch height
  float yards;  // horizontal distance then
};

TEST_F(FreeFlight, DriverAndNineIronComeDownWhereTheirFiguresSay) {
  for (const Carry c : {Carry{0, 109, 220}, Carry{13, 185, 104}}) {
    Ball b = Launched(c.club, 1.0f);
    int step = 0;
    while (b.position.y >= 0 && step < 1000) {
      Step(&b);
      ++step;
    }
    EXPECT_EQ(step, c.steps) << "club " << c.club;
    EXPECT_NEAR(std::hypot(b.position.x, b.position.z), c.yards, 3.0f) << "club " << c.club;
  }
}

TEST_F(FreeFlight, DriverLeavesAtItsSpeedAndLoft) {
  Ball b = Launched(0, 1.0f);
  EXPECT_NEAR(Length(b.velocity), 7.0281f, 1e-4f);
  EXPECT_FLOAT_EQ(b.velocity.y, SinIndex(AngleIndex(13)) * 7.0281f);
  EXPECT_EQ(b.motion, kMotionFlight);
}

TEST_F(FreeFlight, LowShotTakesAThirdOfTheLoft) {
  Ball b = Launched(13, 1.0f, kShotLow);
  EXPECT_FLOAT_EQ(b.velocity.y, SinIndex(AngleIndex(44.0f / 3.0f)) * 4.3717f);
  EXPECT_EQ(b.shotFlags, kShotLow);
}

TEST_F(FreeFlight, PuttRollsAtOnceAndNeverFlies) {
  Ball b = Launched(kPutter, 1.0f);
  EXPECT_EQ(b.motion, kMotionRoll);
  EXPECT_NEAR(b.rollSpeed, 0.42f, 1e-6f);
  for (int i = 0; i < 2000 && Step(&b); ++i) ASSERT_NE(b.motion, kMotionFlight);
  EXPECT_EQ(b.motion, kMotionRest);
}

TEST_F(FreeFlight, BallLeavingTheCourseRectangleDropsStraightDown) {
  hole.rect = {100, -100, -100, 100};
  Ball b = BallOn(hole, {0, 0, 0});
  b.rect = hole.rect;
  b.curveActive = 1;
  Launch(&b, ShotParams{1.0f, 0, 0, 0, kNorth, 0}, false);
  StepResult r{0};
  while (b.position.z > -100) r = Step(&b);
  EXPECT_TRUE(r.Has(kStepOutOfRect));
  EXPECT_EQ(b.velocity.x, 0);
  EXPECT_EQ(b.velocity.z, 0);
  EXPECT_EQ(b.curveActive, 0u);
  const float x = b.position.x, z = b.position.z;
  Step(&b);
  EXPECT_EQ(b.position.x, x);
  EXPECT_EQ(b.position.z, z);
}

TEST_F(FreeFlight, NoSideSpinFliesStraightAndWindRampsUpOverFiftySteps) {
  Ball b = Launched(0, 1.0f);
  b.curveActive = 1;
  for (int i = 0; i < 60; ++i) Step(&b);
  EXPECT_EQ(b.position.x, 0.0f);

  // A wind across the line: its push grows with the steps since launch.
  b = Launched(0, 1.0f);
  b.curveActive = 1;
  b.wind = {1, 0, 0};
  float last = 0, push1 = 0, push2 = 0;
  for (int i = 1; i <= 3; ++i) {
    Step(&b);
    const float push = b.position.x - last;
    last = b.position.x;
    if (i == 1) push1 = push;
    if (i == 2) push2 = push;
  }
  EXPECT_GT(push1, 0.0f);
  EXPECT_NEAR(push2 / push1, 2.0f, 0.1f);
}

TEST_F(FreeFlight, SideSpinCurvesTheBallToItsSide) {
  Ball b = BallOn(hole, {0, 0, 0});
  b.curveActive = 1;
  Launch(&b, ShotParams{1.0f, 0, 2.0f, 0, kNorth, 0}, false);
  for (int i = 0; i < 60; ++i) Step(&b);
  // The curve pushes along (-vz, 0, vx) scaled by the spin: +x going north.
  EXPECT_GT(b.position.x, 1.0f);
}

TEST(Flight, ABallOffTheTerrainStopsTenYardsBelowItsLowestPoint) {
  Hole hole;
  ASSERT_TRUE(LoadField(Field({{"fair", -20, 20, 20, -20, 30}}), &hole));  // ground at 30, the origin has none
  Ball b = BallOn(hole, {0, 30, 0});
  Launch(&b, ShotParams{1.0f, 0, 0, 0, kNorth, 0}, false);
  int steps = 0;
  while (Step(&b) && steps < 2000) ++steps;
  EXPECT_EQ(b.motion, kMotionRest);
  EXPECT_EQ(b.lie, kLieNone);
  EXPECT_LT(b.position.y, 20.0f);
  EXPECT_GT(b.position.y, 19.0f);
}

TEST(Prediction, StopsAfter1001StepsAndLeavesTheBallAlone) {
  Hole hole;
  ASSERT_TRUE(LoadField(Field({{"green", -9000, 9000, 9000, -9000, 0}}), &hole));
  hole.rect = {9000, -9000, -9000, 9000};
  Ball b = BallOn(hole, {0, 0, 0});
  b.rect = hole.rect;
  // A putt so hard that the green's friction needs 1400 steps to stop it.
  Launch(&b, ShotParams{100.0f, 0, 0, kPutter, kNorth, 0}, false);
  const Ball before = b;
  const RestPrediction p = PredictRest(b);
  EXPECT_EQ(p.steps, kPredictionSteps);
  EXPECT_FALSE(p.atRest);
  EXPECT_EQ(b.position, before.position);
  EXPECT_EQ(b.motion, before.motion);
  EXPECT_EQ(b.rollSpeed, before.rollSpeed);
  EXPECT_EQ(b.stepsSinceBounce, before.stepsSinceBounce);
}

TEST(Prediction, MatchesTheRealShot) {
  Hole hole;
  ASSERT_TRUE(LoadField(Field({{"fair", -2000, 2000, 2000, -2000, 0, 0.01f, 0.02f}}), &hole));
  Ball b = BallOn(hole, {0, 0, 0});
  Launch(&b, StraightShot(b, {0, 0, -200}, 4, 0.9f), false);
  const RestPrediction p = PredictRest(b);
  int steps = 0;
  while (Step(&b)) ++steps;
  EXPECT_TRUE(p.atRest);
  EXPECT_EQ(p.position, b.position);
  EXPECT_EQ(p.lie, b.lie);
  EXPECT_EQ(p.steps, steps + 1);
}

}  // namespace
