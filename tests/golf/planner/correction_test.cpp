// The planner shot by shot, read from its trace on a fairway that falls
// away to the side: each direction test moves the aim across the line, away
// from the last miss, by twice the first miss and then half the previous
// move, until a test ends within 2 yards of the target or the row's count
// is spent; the power comes from bisection between 0 and full; the plan
// counts every test it ran; a player's power that is no number plans as 1.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/golf/planner/planner.h"
#include "platform/ce/random.h"
#include "tests/golf/planner/sidehill.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

struct TracedShot {
  std::string stage;
  Vec3 aim;
  float power;
  Vec3 rest;
};

void Record(void* user, const char* stage, int, Vec3 aim, float power, const RestPrediction& rest) {
  static_cast<std::vector<TracedShot>*>(user)->push_back({stage, aim, power, rest.position});
}

struct Traced {
  ComputerPlan plan;
  std::vector<TracedShot> tests;
  Vec3 ball, cup;
};

// From the tee, or from the fairway off to the side (the line to the cup
// then runs across the slope at an angle).
constexpr Vec3 kOffToTheSide{60, 0, -180};

Traced PlanOnSidehill(bool behind, float powerFactor = 1.0f, bool fromTheSide = false) {
  static Hole h;
  EXPECT_TRUE(LoadField(Sidehill(), &h));
  ce::SeedRandom(1);
  Traced t;
  const Ball b = BallOn(h, fromTheSide ? kOffToTheSide : h.route.front());
  t.ball = b.position;
  t.cup = CupPosition(h);
  PlanTrace trace{Record, &t.tests};
  t.plan = PlanComputerShot(b, h, powerFactor, behind, &trace);
  return t;
}

std::vector<TracedShot> Stage(const std::vector<TracedShot>& all, const std::string& stage) {
  std::vector<TracedShot> out;
  for (const TracedShot& t : all)
    if (t.stage == stage) out.push_back(t);
  return out;
}

TEST(PlannerCorrections, EachTestMovesTheAimAcrossAwayFromTheMissByAHalvingStep) {
  for (int c = 0; c < 4; ++c) {
    const bool behind = c % 2 == 1, fromTheSide = c >= 2;
    const Traced t = PlanOnSidehill(behind, 1.0f, fromTheSide);
    const std::vector<TracedShot> dir = Stage(t.tests, "direction");
    const int corrections = PlannerRowAt(behind ? 1 : 0).corrections;
    ASSERT_GE(dir.size(), 2u) << c;
    ASSERT_LE(dir.size(), static_cast<size_t>(corrections)) << c;
    const Vec3 target = dir[0].aim;  // the first test aims at the target itself
    const Vec3 line = target - t.ball;
    const Vec3 across = Normalise(Cross(line, Vec3{0, 1, 0}));
    float step = 2.0f * Length(dir[0].rest - target);
    for (size_t k = 1; k < dir.size(); ++k) {
      const Vec3 miss = dir[k - 1].rest - target;
      EXPECT_GT(Length(miss), 2.0f) << "a test within 2 yards ends the corrections, " << k;
      // Away from the miss: the miss's side of the line, turned round.
      const float away = Cross(line, miss).y > 0 ? 1.0f : -1.0f;
      const Vec3 expected = dir[k - 1].aim + across * (away * step);
      EXPECT_NEAR(dir[k].aim.x, expected.x, 1e-3f) << c << " " << k;
      EXPECT_NEAR(dir[k].aim.z, expected.z, 1e-3f) << c << " " << k;
      EXPECT_EQ(dir[k].aim.y, target.y) << "the aim moves across, never up";
      EXPECT_EQ(dir[k].power, t.plan.power);
      step *= 0.5f;
    }
    const float lastMiss = Length(dir.back().rest - target);
    EXPECT_TRUE(lastMiss <= 2.0f || dir.size() == static_cast<size_t>(corrections)) << lastMiss;
    EXPECT_EQ(t.plan.testShots, static_cast<int>(t.tests.size()));
  }
}

TEST(PlannerCorrections, ThePowerIsBisectedBetweenNothingAndFull) {
  const Traced t = PlanOnSidehill(false);
  const std::vector<TracedShot> power = Stage(t.tests, "power");
  ASSERT_EQ(power.size(), 1u + PlannerRowAt(0).bisections);
  EXPECT_EQ(power[0].power, 1.0f);
  // Past the cup at full power: each step tests the midpoint, and a test
  // that stops short of the cup's distance raises the lower bound.
  const float toCup = Distance(t.ball, t.cup);
  ASSERT_GE(Distance(t.ball, power[0].rest), toCup);
  float lo = 0, hi = 1;
  for (size_t k = 1; k < power.size(); ++k) {
    EXPECT_EQ(power[k].power, (lo + hi) * 0.5f) << k;
    (Distance(t.ball, power[k].rest) < toCup ? lo : hi) = power[k].power;
  }
  EXPECT_EQ(t.plan.power, power.back().power);
}

TEST(PlannerCorrections, APowerThatIsNoNumberPlansAsOne) {
  const Traced one = PlanOnSidehill(false, 1.0f);
  for (float bad : {0.0f, -1.0f, NAN}) {
    const Traced t = PlanOnSidehill(false, bad);
    EXPECT_EQ(t.plan.club, one.plan.club) << bad;
    EXPECT_EQ(t.plan.power, one.plan.power) << bad;
    EXPECT_EQ(t.plan.aim, one.plan.aim) << bad;
  }
}

}  // namespace
