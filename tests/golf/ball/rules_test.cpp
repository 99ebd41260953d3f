// The ball's rules worked by hand: each step of a flight against the flight
// rule written out here in double precision (drag 3 %, gravity 0.02, the
// curve, the wind ramp), the bounce's reflection, factor and kick, the
// roll's start factors, friction and slope drift per lie, and the stop
// rules on and off the green.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/contact.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/ball/settle.h"
#include "game/golf/hole/wind.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct D3 {
  double x, y, z;
};

// The flight rule: p += v; v *= 0.97; v.y -= 0.02; while the curve acts,
// p += offset; offset += side spin across v; offset *= 0.99; spin *= 0.97;
// p += wind * |v| * (height + 100) * 0.0005, ramped by steps * 0.02 for the
// first 50 steps.
struct FlightRule {
  D3 p, v, offset{0, 0, 0}, wind{0, 0, 0};
  double spin = 0, launchY = 0;
  bool curve = false;
  int steps = 0;
  void Step() {
    ++steps;
    p = {p.x + v.x, p.y + v.y, p.z + v.z};
    v = {v.x * 0.97, v.y * 0.97 - 0.02, v.z * 0.97};
    if (!curve) return;
    p = {p.x + offset.x, p.y + offset.y, p.z + offset.z};
    const double across = std::hypot(v.z, v.x);
    if (spin != 0 && across > 0) offset = {offset.x - v.z * spin / across, offset.y, offset.z + v.x * spin / across};
    offset = {offset.x * 0.99, offset.y * 0.99, offset.z * 0.99};
    spin *= 0.97;
    double w = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) * ((p.y - launchY) + 100) * 0.0005;
    if (steps < 50) w = steps * w * 0.02;
    p = {p.x + wind.x * w, p.y + wind.y * w, p.z + wind.z * w};
  }
};

void ExpectAt(const Ball& b, const D3& p, double tolerance, int step) {
  EXPECT_NEAR(b.position.x, p.x, tolerance) << "step " << step;
  EXPECT_NEAR(b.position.y, p.y, tolerance) << "step " << step;
  EXPECT_NEAR(b.position.z, p.z, tolerance) << "step " << step;
}

// Flat ground far below the flight, so that only the air acts.
struct HighAir : ::testing::Test {
  Hole h;
  void SetUp() override { ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000, -400}}), &h)); }
};

TEST_F(HighAir, EveryClubFliesStepByStepAsTheFlightRuleSays) {
  const struct {
    int club;
    double speed, loft;  // the club table's figures
  } clubs[] = {{0, 7.0281, 13}, {3, 6.1475, 15}, {4, 5.8731, 18}, {7, 5.3293, 21}, {13, 4.3717, 44}, {16, 3.2878, 60}};
  for (const auto& c : clubs) {
    Ball b = BallOn(h, {0, 0, 0});
    Launch(&b, ShotParams{0.8f, 0, 0, static_cast<uint32_t>(c.club), {0.6f, 0, -0.8f}, 0}, false);
    const double v = 0.8 * c.speed, a = c.loft * kPi / 180;
    FlightRule r{{0, 0, 0}, {0.6 * v * std::cos(a), v * std::sin(a), -0.8 * v * std::cos(a)}};
    ExpectAt(b, r.p, 1e-6, 0);
    EXPECT_NEAR(b.velocity.y, r.v.y, 1e-4) << c.club;
    for (int i = 1; i <= 120; ++i) {
      Step(&b);
      r.Step();
      SCOPED_TRACE(c.club);
      ExpectAt(b, r.p, 2e-3 * i / 10 + 1e-3, i);
      if (HasFailure()) return;
    }
  }
}

TEST_F(HighAir, ALowShotTakesAThirdOfTheLoftAndSideSpinATenth) {
  Ball b = BallOn(h, {0, 0, 0});
  Launch(&b, ShotParams{1.0f, 2, 3.0f, 13, {0, 0, -1}, kShotLow}, false);
  // 44 / 3 = 14.67 degrees, on the quarter-degree table 14.5.
  const double a = 14.5 * kPi / 180;
  EXPECT_NEAR(b.velocity.y, 4.3717 * std::sin(a), 1e-4);
  EXPECT_NEAR(b.velocity.z, -4.3717 * std::cos(a), 1e-4);
  EXPECT_NEAR(b.sideSpin, 0.3f, 1e-6);
  EXPECT_EQ(b.spinKind, 2u);
  EXPECT_EQ(b.shotFlags, 1u) << "bit 0 of the shot flags";
}

TEST_F(HighAir, SideSpinAndWindMoveTheBallAsTheCurveRuleSays) {
  // Wind from direction index 360 (90 degrees) at strength 5: (-1, 0, 0) x 1.5.
  const Vec3 wind = WindVector(360, 5);
  EXPECT_NEAR(wind.x, -1.5f, 1e-5);
  EXPECT_NEAR(wind.z, 0.0f, 1e-5);
  const Vec3 wind2 = WindVector(0, 8);  // (0, 0, -1) x 2.4
  EXPECT_NEAR(wind2.z, -2.4f, 1e-5);
  for (float spin : {0.0f, 2.0f, -3.0f}) {
    Ball b = BallOn(h, {0, 0, 0});
    Launch(&b, ShotParams{1.0f, 0, spin, 9, {0, 0, -1}, 0}, false);
    b.curveActive = 1;
    b.wind = wind;
    const double v = 4.9371, a = 28 * kPi / 180;
    FlightRule r{{0, 0, 0}, {0, v * std::sin(a), -v * std::cos(a)}};
    r.curve = true;
    r.spin = spin * 0.1;
    r.wind = {wind.x, 0, 0};
    for (int i = 1; i <= 80; ++i) {
      Step(&b);
      r.Step();
      SCOPED_TRACE(spin);
      ExpectAt(b, r.p, 2e-3 * i / 10 + 1e-3, i);
      if (HasFailure()) return;
    }
  }
}

TEST_F(HighAir, TheApexStateRisesAboveSixYardsAndFallsBackBelow) {
  Ball b = BallOn(h, {0, 0, 0});
  Launch(&b, ShotParams{1.0f, 0, 0, 13, {0, 0, -1}, 0}, false);
  const double v = 4.3717, a = 44 * kPi / 180;
  FlightRule r{{0, 0, 0}, {0, v * std::sin(a), -v * std::cos(a)}};
  uint32_t expected = 0;
  for (int i = 1; i <= 200; ++i) {
    Step(&b);
    r.Step();
    if (std::fabs(r.p.y - 6) < 0.01) return;  // too close to call in single precision
    if (expected == 0 && r.p.y > 6) expected = 1;
    if (expected == 1 && r.p.y < 6) expected = 2;
    ASSERT_EQ(b.apexState, expected) << "step " << i << " height " << r.p.y;
  }
  EXPECT_EQ(expected, 2u);
}

// A ball dropped on ground of the lie at 45 degrees, one step before it
// touches: (0, -1, -1) per step, so the speed is sqrt(2).
Ball Dropping(Hole& h, int club, uint32_t spinKind, int stepsSinceBounce, float speedScale = 1) {
  Ball b = BallOn(h, {0, 0.5f * speedScale, -100});
  b.motion = kMotionFlight;
  b.launchPosition = {0, 0, 0};
  b.velocity = Vec3{0, -1, -1} * speedScale;
  b.previousPosition = b.position;
  b.club = club;
  b.spinKind = spinKind;
  b.shotFlags = 0;
  b.stepsSinceBounce = stepsSinceBounce;
  b.groundTriangle = -1;
  return b;
}

TEST(Bounce, ReflectsAtTheLiesFactorTimesTheSpeedAndKicksByTheSpin) {
  const struct {
    const char* material;
    float factor;
    uint32_t spin;
    float kick;
  } cases[] = {{"fair", 0.8f, 0, 0.02f}, {"green", 0.8f, 1, 0.04f}, {"rough", 0.4f, 2, 0.06f},
               {"bridge", 0.5f, 0, 0.02f}, {"tg", 0.8f, 2, 0.06f}, {"wild", 0.3f, 1, 0.04f}};
  for (const auto& c : cases) {
    Hole h;
    ASSERT_TRUE(LoadField(Field({{c.material, -500, 500, 500, -1000}}), &h));
    Ball b = Dropping(h, 0, c.spin, 30);
    // Lands after the drag and gravity of its step: v = (0, -0.99, -0.97).
    Step(&b);
    const double vy = -1 * 0.97 - 0.02, vz = -0.97, s = std::hypot(vy, vz), k = c.factor * s;
    // Mirrored in the ground, scaled by k, then the kick along the way in.
    EXPECT_NEAR(b.velocity.y, -vy / s * k + vy / s * c.kick, 1e-4) << c.material;
    EXPECT_NEAR(b.velocity.z, vz / s * k + vz / s * c.kick, 1e-4) << c.material;
    EXPECT_EQ(b.motion, kMotionFlight) << c.material;
    EXPECT_EQ(b.bounceCount, 1u);
    EXPECT_EQ(b.stepsOfLastSegment, 31);
    EXPECT_EQ(b.stepsSinceBounce, 0);
    EXPECT_NEAR(b.position.y, 0.0f, 1e-5) << "put on the ground";
  }
}

TEST(Bounce, OnASlopeTheDirectionSlidesOntoTheSlopeAlongItsMainAxis) {
  // The ground rises half a yard per yard eastwards: n = (-0.5, 1, 0) / sqrt 1.25,
  // main axis y. Straight down, d = (0, -1, 0) slides along y onto the plane
  // at q = 0, so |q - d| = 1 and the new direction is d + 2n.
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000, 0, 0.5f, 0}}), &h));
  Ball b = BallOn(h, {50, 25.5f, -100});
  b.motion = kMotionFlight;
  b.velocity = {0, -1.0f, 0};
  b.stepsSinceBounce = 30;
  b.shotFlags = kShotLow;  // no kick
  uint32_t events = 0;
  Bounce(&b, b.groundTriangle, kLieFair, &events);
  const double nx = -0.5 / std::sqrt(1.25), ny = 1 / std::sqrt(1.25), k = 0.8;
  EXPECT_NEAR(b.velocity.x, 2 * nx * k, 1e-4);
  EXPECT_NEAR(b.velocity.y, (-1 + 2 * ny) * k, 1e-4);
  EXPECT_NEAR(b.velocity.z, 0.0f, 1e-6);
  EXPECT_NEAR(b.position.y, 25.0f, 1e-4) << "put on the slope";
}

TEST(Bounce, TheLimitsOfBouncingFactorStepsAndLowShots) {
  Hole wild;
  ASSERT_TRUE(LoadField(Field({{"wild", -500, 500, 500, -1000}}), &wild));
  const struct {
    int stepsBefore;  // the landing step makes it one more
    uint32_t flags;
    float speedScale;  // wild 0.3 x speed against 0.15
    bool bounces;
  } cases[] = {{19, 0, 1, true},    {18, 0, 1, false},   {40, kShotLow, 1, false},
               {40, 0, 0.37f, true}, {40, 0, 0.34f, false}};
  for (const auto& c : cases) {
    Ball b = Dropping(wild, 0, 0, c.stepsBefore, c.speedScale);
    b.shotFlags = c.flags;
    const StepResult r = Step(&b);
    EXPECT_EQ(r.Has(kStepBounced), c.bounces) << c.stepsBefore << " " << c.flags << " " << c.speedScale;
    EXPECT_EQ(r.Has(kStepRollStarted), !c.bounces);
  }
}

TEST(Bounce, WaterStopsAndTheCupHolesAFlyingBall) {
  Hole pond;
  ASSERT_TRUE(LoadField(Field({{"water", -500, 500, 500, -1000}}), &pond));
  Ball b = Dropping(pond, 0, 0, 30);
  EXPECT_TRUE(Step(&b).Has(kStepInWater));
  EXPECT_EQ(b.velocity, (Vec3{0, 0, 0}));

  Hole green;
  ASSERT_TRUE(LoadField(Field({{"green", -500, 500, 500, -1000}}), &green));
  for (float dx : {0.35f, 0.45f}) {
    Ball c = BallOn(green, {dx, 0.05f, -300});
    c.motion = kMotionFlight;
    c.velocity = {0, -0.2f, 0};
    c.stepsSinceBounce = 30;
    EXPECT_EQ(Step(&c).Has(kStepHoled), dx < 0.4f) << dx;
  }
}

TEST(RollStart, TheClubAndSpinFactorsScaleTheVerticalSpeed) {
  const float club[kClubCount] = {1.0f,   0.9444f, 0.8889f, 0.8333f, 0.7778f, 0.2433f, 0.1767f, 0.11f,  0.0433f,
                                  0.01f,  0.01f,   0.01f,   0.01f,   0.01f,   0.01f,   0.08f,   0.08f,  0.08f};
  const float spin[3] = {0.85f, 1.0f, 1.2f};
  for (int c = 0; c < kClubCount; ++c)
    for (uint32_t s = 0; s < 3; ++s) {
      Ball b{};
      ResetBall(&b);
      b.club = c;
      b.spinKind = s;
      b.velocity = {0, -1, 0};
      b.position = {1, 0, 3};
      b.previousPosition = {0, 5, 0};
      StartRoll(&b, false);
      EXPECT_NEAR(b.rollSpeed, club[c] * spin[s], 1e-4) << "club " << c << " spin " << s;
      // The way the ball came, level.
      EXPECT_NEAR(b.rollDirection.x, 1 / std::sqrt(10.0f), 1e-5);
      EXPECT_NEAR(b.rollDirection.z, 3 / std::sqrt(10.0f), 1e-5);
      EXPECT_EQ(b.rollDirection.y, 0.0f);
      EXPECT_EQ(b.motion, kMotionRoll);
    }
}

TEST(RollStart, APuttRollsAtTheSquareRootOfItsPowerAlongItsLine) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"green", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {0, 0, 0});
  Launch(&b, ShotParams{0.25f, 1, 2.0f, kPutter, {0.6f, 0, -0.8f}, 0}, false);
  EXPECT_NEAR(b.rollSpeed, 0.5f * 0.42f, 1e-6);
  EXPECT_NEAR(b.rollDirection.x, 0.6f, 1e-6);
  EXPECT_NEAR(b.rollDirection.z, -0.8f, 1e-6);
  EXPECT_EQ(b.sideSpin, 0.0f);
  EXPECT_EQ(b.motion, kMotionRoll);
}

// One roll step on flat ground of each lie: the ball moves by its speed, the
// speed drops by the lie's friction, and it lies 0.05 in the ground.
TEST(RollStep, FrictionOfEveryLie) {
  const struct {
    const char* material;
    float friction;
  } cases[] = {{"green", 0.003f}, {"fair", 0.007f},   {"bunker", 0.015f}, {"rough", 0.025f}, {"wild", 0.04f},
               {"forest", 0.05f}, {"tg", 0.006f},     {"bridge", 0.015f}, {"gr", 0.015f}};
  for (const auto& c : cases) {
    Hole h;
    ASSERT_TRUE(LoadField(Field({{c.material, -500, 500, 500, -1000}}), &h));
    Ball b = BallOn(h, {0, 0, -100});
    b.motion = kMotionRoll;
    b.rollSpeed = 1.5f;
    b.rollDirection = {0, 0, -1};
    Step(&b);
    EXPECT_NEAR(b.rollSpeed, 1.5f - c.friction, 1e-6) << c.material;
    EXPECT_NEAR(b.position.z, -101.5f, 1e-4) << c.material;
    EXPECT_NEAR(b.position.y, -0.05f, 1e-6) << c.material;
    // The cup test on the green takes the ground copy from the sunk ball.
    EXPECT_NEAR(b.groundCopy.y, std::string(c.material) == "green" ? -0.05f : 0.0f, 1e-6) << c.material;
  }
}

// Sloping ground y = 0.2 x: unit normal (-0.2, 1, 0) / sqrt(1.04), level
// part g = (-0.19612, 0, 0); the ball drifts by g x |g| x 0.49 (x 0.7 on the
// green) each step, and on the green turns to the way it went.
TEST(RollStep, TheBallDriftsDownTheSlopeLessOnTheGreen) {
  const double g = 0.2 / std::sqrt(1.04);
  for (const char* material : {"fair", "green"}) {
    const bool green = std::string(material) == "green";
    Hole h;
    ASSERT_TRUE(LoadField(Field({{material, -500, 500, 500, -1000, 0, 0.2f, 0}}), &h));
    Ball b = BallOn(h, {0, 0, -100});
    b.motion = kMotionRoll;
    b.rollSpeed = 1.0f;
    b.rollDirection = {0, 0, -1};
    b.stepsSinceBounce = 0;
    Step(&b);
    const double drift = g * g * 0.49 * (green ? 0.7 : 1.0);
    EXPECT_NEAR(b.position.x, -drift, 1e-5) << material;
    EXPECT_NEAR(b.position.z, -101.0, 1e-4) << material;
    EXPECT_NEAR(b.position.y, 0.2 * b.position.x - 0.05, 1e-5) << material;
    if (green) {
      EXPECT_NEAR(b.rollDirection.x, -drift / std::hypot(drift, 1.0), 1e-5);
    } else {
      EXPECT_EQ(b.rollDirection.x, 0.0f);
    }
  }
}

TEST(RollStep, OffTheGreenTheBallStopsBelowTenFrictionsOfSpeedOnTheGreenBelowOne) {
  const struct {
    const char* material;
    float speed;
    bool rollsOn;
  } cases[] = {
      // Fair friction 0.007: after the step 0.0705 rolls on, 0.0695 stops.
      {"fair", 0.0775f, true}, {"fair", 0.0765f, false},
      // Green friction 0.003: 0.0035 rolls on, 0.0025 stops.
      {"green", 0.0065f, true}, {"green", 0.0055f, false}};
  for (const auto& c : cases) {
    Hole h;
    ASSERT_TRUE(LoadField(Field({{c.material, -500, 500, 500, -1000}}), &h));
    Ball b = BallOn(h, {0, 0, -100});
    b.motion = kMotionRoll;
    b.rollSpeed = c.speed;
    b.rollDirection = {0, 0, -1};
    b.stepsSinceBounce = 0;
    Step(&b);
    EXPECT_EQ(b.motion, c.rollsOn ? kMotionRoll : kMotionRest) << c.material << " " << c.speed;
  }
}

TEST(RollStep, OnASteepSlopeOffTheGreenTheBallStopsExactly61StepsAfterItsBounce) {
  // y = -0.5 z: |g| = 0.447, a = 0.219, more than 20 frictions of the fairway
  // (0.14), so only the step count stops it.
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000, 0, 0, -0.5f}}), &h));
  Ball b = BallOn(h, {0, 50, -100});
  b.motion = kMotionRoll;
  b.rollSpeed = 0.01f;
  b.rollDirection = {1, 0, 0};
  b.stepsSinceBounce = 0;
  int steps = 0;
  while (Step(&b) && steps < 500) ++steps;
  EXPECT_EQ(steps + 1, 61);
}

TEST(CupRule, DeflectionTurnsTheBallByItsSpeedPlusEightTenths) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"green", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {0.15f, 0, -299.9f});
  b.motion = kMotionRoll;
  b.rollSpeed = 0.13f;
  b.rollDirection = {-1, 0, 0};
  Deflect(&b);
  // toward = (-0.15, 0, -0.1) / 0.18028; (-0.93, 0, 0) + toward, made unit.
  const double tx = -0.15 / std::hypot(0.15, 0.1), tz = -0.1 / std::hypot(0.15, 0.1);
  const double x = -0.93 + tx, z = tz, n = std::hypot(x, z);
  EXPECT_NEAR(b.rollDirection.x, x / n, 1e-4);
  EXPECT_NEAR(b.rollDirection.z, z / n, 1e-4);
  // A ball rolling away from the cup is not turned.
  b.rollDirection = {1, 0, 0};
  Deflect(&b);
  EXPECT_EQ(b.rollDirection, (Vec3{1, 0, 0}));
  // Nor one passing square to it (the dot product 0).
  b.position = {0.3f, 0, -300};
  b.rollDirection = {0, 0, -1};
  Deflect(&b);
  EXPECT_EQ(b.rollDirection, (Vec3{0, 0, -1}));
}

TEST(CupRule, TheNearCupFlagHoldsWithinTheSquareRootOfSeven) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"green", -500, 500, 500, -1000}}), &h));
  for (float d : {2.6f, 2.7f}) {
    Ball b = BallOn(h, {d, 0, -300});
    b.motion = kMotionRoll;
    b.rollSpeed = 0.5f;
    b.rollDirection = {0, 0, 1};
    b.position.z -= 0.5f;
    Step(&b);
    EXPECT_EQ(b.nearCup, d < 2.6458f ? 1u : 0u) << d;
  }
}

TEST(PredictionRule, RunsTheSameStepsAsTheBall) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {0, 0, 0});
  Launch(&b, ShotParams{0.7f, 0, 0, 9, {0, 0, -1}, 0}, false);
  const RestPrediction p = PredictRest(b);
  int steps = 0;
  while (Step(&b)) ++steps;
  EXPECT_TRUE(p.atRest);
  EXPECT_EQ(p.steps, steps + 1);
  EXPECT_EQ(p.position, b.position);
  EXPECT_EQ(p.lie, b.lie);
  EXPECT_EQ(p.bounces, b.bounceCount);
}

// The lie table, every row: bounce factor, roll friction, error multiplier,
// and the power range for a wood, an iron, a wedge and the putter (the
// putter counts among "other clubs").
TEST(LieRule, EveryRowOfTheLieTable) {
  struct Range {
    int min, max;
  };
  const struct {
    uint32_t lie;
    float bounce, friction, error;
    Range wood, iron, wedge, putter;
  } rows[] = {
      {kLieGreen, 0.8f, 0.003f, 1.0f, {99, 100}, {99, 100}, {99, 100}, {99, 100}},
      {kLieFair, 0.8f, 0.007f, 1.0f, {96, 100}, {96, 100}, {96, 100}, {96, 100}},
      {kLieBunker, 0.05f, 0.015f, 2.0f, {10, 80}, {10, 80}, {70, 80}, {10, 80}},
      {kLieBunkerDeeper, 0.05f, 0.015f, 2.2f, {10, 70}, {10, 70}, {60, 70}, {10, 70}},
      {kLieBunkerDeepest, 0.05f, 0.015f, 2.4f, {10, 60}, {10, 60}, {50, 60}, {10, 60}},
      {kLieRough, 0.4f, 0.025f, 1.1f, {65, 90}, {85, 90}, {85, 90}, {85, 90}},
      {kLieRoughDeeper, 0.45f, 0.025f, 1.3f, {55, 80}, {75, 80}, {75, 80}, {75, 80}},
      {kLieRoughDeepest, 0.5f, 0.025f, 1.5f, {45, 70}, {65, 70}, {65, 70}, {65, 70}},
      {kLieWild, 0.3f, 0.04f, 1.6f, {40, 80}, {75, 80}, {75, 80}, {75, 80}},
      {kLieWildDeeper, 0.3f, 0.04f, 1.8f, {30, 70}, {65, 70}, {65, 70}, {65, 70}},
      {kLieWildDeepest, 0.3f, 0.04f, 2.0f, {20, 60}, {55, 60}, {55, 60}, {55, 60}},
      {kLieForest, 0.3f, 0.05f, 1.6f, {40, 80}, {75, 80}, {75, 80}, {75, 80}},
      {kLieTg, 0.8f, 0.006f, 1.0f, {96, 100}, {96, 100}, {96, 100}, {96, 100}},
      {kLieBridge, 0.5f, 0.015f, 1.1f, {65, 90}, {85, 90}, {85, 90}, {85, 90}},
      {kLieGr, 0.3f, 0.015f, 1.6f, {40, 80}, {75, 80}, {75, 80}, {75, 80}},
      {kLieTee, 0.8f, 0.006f, 1.0f, {99, 100}, {99, 100}, {99, 100}, {99, 100}},
  };
  for (const auto& r : rows) {
    EXPECT_FLOAT_EQ(LieBounce(r.lie), r.bounce) << r.lie;
    EXPECT_FLOAT_EQ(LieFriction(r.lie), r.friction) << r.lie;
    EXPECT_FLOAT_EQ(LieErrorMultiplier(r.lie), r.error) << r.lie;
    const struct {
      int club;
      Range want;
    } clubs[] = {{0, r.wood}, {4, r.wood}, {5, r.iron}, {13, r.iron}, {14, r.wedge}, {16, r.wedge}, {17, r.putter}};
    for (const auto& c : clubs) {
      const LiePowerRange got = LiePowerRangeFor(c.club, r.lie);
      EXPECT_EQ(got.min, c.want.min) << "lie " << r.lie << " club " << c.club;
      EXPECT_EQ(got.max, c.want.max) << "lie " << r.lie << " club " << c.club;
    }
  }
  for (uint32_t lie : {kLieNone, kLieWater, kLieUnused, kLieHoled, kLieOutOfBounds}) {
    EXPECT_EQ(LiePowerRangeFor(0, lie).min, 10) << lie;
    EXPECT_EQ(LiePowerRangeFor(0, lie).max, 20) << lie;
    EXPECT_EQ(LieErrorMultiplier(lie), 1.0f) << lie;
  }
  for (uint32_t lie : {kLieWater, kLieHoled, kLieOutOfBounds}) EXPECT_EQ(LieFriction(lie), 1000.0f) << lie;
  EXPECT_STREQ(LieName(kLieCount), "?");
  EXPECT_STREQ(LieName(kLieTee), "Tee");
}

// min + random % (max - min): every percentage from min to max - 1, never max.
TEST(LieRule, ThePowerDrawCoversItsRangeButNeverItsTop) {
  for (uint32_t lie : {kLieRough, kLieBunker, kLieWater}) {
    int low = 1000, high = -1;
    for (int i = 0; i < 3000; ++i) {
      LiePowerRange range{};
      float error = 0;
      const int pct = LieEffect(0, lie, &range, &error);
      low = std::min(low, pct);
      high = std::max(high, pct);
      EXPECT_EQ(error, LieErrorMultiplier(lie));
    }
    const LiePowerRange r = LiePowerRangeFor(0, lie);
    EXPECT_EQ(low, r.min) << lie;
    EXPECT_EQ(high, r.max - 1) << lie;
  }
}

TEST(ClubRule, AClubBelowTheTableIsTheDriver) {
  EXPECT_EQ(ClubAt(-1).speedFactor, ClubAt(0).speedFactor);
  EXPECT_FLOAT_EQ(ClubAt(0).speedFactor, 7.0281f);
  EXPECT_FLOAT_EQ(ClubAt(kClubCount).speedFactor, 0.42f);
}

// Side spin with no level motion to turn across, and a roll begun with no
// level motion: nothing divides by a zero length.
TEST_F(HighAir, ABallFallingStraightDownWithSideSpinStaysOnItsVertical) {
  Ball b = BallOn(h, {3, 10, -40});
  b.motion = kMotionFlight;
  b.velocity = {0, -1, 0};
  b.curveActive = 1;
  b.sideSpin = 0.3f;
  b.launchPosition = {3, 0, -40};
  Step(&b);
  Step(&b);  // the curve offset of one step moves the ball in the next
  EXPECT_EQ(b.position.x, 3.0f);
  EXPECT_EQ(b.position.z, -40.0f);
  EXPECT_NEAR(b.position.y, 10 - 1 - 0.99f, 1e-5);
  Ball still{};
  ResetBall(&still);
  still.position = still.previousPosition = {1, 2, 3};
  still.velocity = {0, -0.5f, 0};
  StartRoll(&still, false);
  EXPECT_EQ(still.rollDirection, (Vec3{0, 0, 0}));
}

TEST(Bounce, ABallMovingAlongTheGroundBouncesOnAtItsFactor) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {0, 0, -100});
  b.motion = kMotionFlight;
  b.velocity = {0, 0, -1};
  b.stepsSinceBounce = 30;
  uint32_t events = 0;
  Bounce(&b, b.groundTriangle, kLieFair, &events);
  EXPECT_NEAR(b.velocity.z, -0.8f - 0.02f, 1e-6);
  EXPECT_TRUE(events & kStepBounced);
}

// A ball already rising off the ground (here half a unit a step) is not
// bounced again: it is only put back on the ground, its speed untouched.
TEST(Bounce, ABallAlreadyMovingAwayFromTheGroundIsOnlyPutBackOnIt) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {0, -0.25f, -100});
  b.motion = kMotionFlight;
  b.velocity = {0, 0.5f, -1};
  b.stepsSinceBounce = 30;
  uint32_t events = 0;
  Bounce(&b, b.groundTriangle, kLieFair, &events);
  EXPECT_EQ(b.velocity, (Vec3{0, 0.5f, -1}));
  EXPECT_NEAR(b.position.y, 0.0f, 1e-5);
  EXPECT_EQ(events, 0u);
}

// On a face steeper than the normal's 0.97 along x or z the ball is put on
// the face by solving for that coordinate, not for its height.
TEST(RollStep, OnASteepFaceTheBallIsPutBackOnTheFace) {
  const struct {
    float sx, sz;
    Vec3 from, along;
  } faces[] = {{0, -5, {0, 500, -100}, {1, 0, 0}}, {-5, 0, {-100, 500, -100}, {0, 0, -1}}};
  for (const auto& f : faces) {
    Hole h;
    ASSERT_TRUE(LoadField(Field({{"rough", -500, 500, 500, -1000, 0, f.sx, f.sz}}), &h));
    Ball b = BallOn(h, f.from);
    b.motion = kMotionRoll;
    b.rollSpeed = 0.5f;
    b.rollDirection = f.along;
    b.stepsSinceBounce = 0;
    Step(&b);
    const Vec3 g = b.groundCopy;
    EXPECT_NEAR(g.y, f.sx * g.x + f.sz * g.z, 2e-2) << f.sx << " " << f.sz;
    // The drift down the face is undone by putting the ball back on it
    // along the face's axis: it moves by its speed alone.
    EXPECT_NEAR(Distance(g, f.from), 0.5f, 0.02f) << f.sx << " " << f.sz;
  }
}

TEST(CupRule, TheNearCupFlagCountsBothLevelDirections) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"green", -500, 500, 500, -1000}}), &h));
  const struct {
    float dx, dz;
    bool near;
  } cases[] = {{2.6f, 0, true}, {2.7f, 0, false}, {1.8f, 1.8f, true}, {2.0f, 2.0f, false}, {0, -2.7f, false}};
  for (const auto& c : cases) {
    Ball b = BallOn(h, {c.dx, 0, -300 + c.dz});
    b.motion = kMotionRoll;
    b.rollSpeed = 0.001f;  // stops in this step, where it is
    b.rollDirection = {1, 0, 0};
    Step(&b);
    EXPECT_EQ(b.nearCup, c.near ? 1u : 0u) << c.dx << " " << c.dz;
  }
}

TEST(SettleRule, WaterDropsOnTheFirstPlayableLieOfAnyKind) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"gr", -500, 500, 500, -100},
                               {"water", -500, -100, 500, -200},
                               {"fair", -500, -200, 500, -1000}}),
                        &h));
  Ball b = BallOn(h, {0, 0, -150});
  b.launchPosition = {0, 0, 0};
  SettleBall(&b, h);
  EXPECT_EQ(b.lie, kLieGr);
  EXPECT_NEAR(b.position.z, -90.0f, 1.01f);
}

}  // namespace
