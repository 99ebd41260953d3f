// The computer player's plan: club by lie and distance, the precision row,
// the aim at the cup, the real ball untouched, and a legal plan on holes
// that offer the planner nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/planner/planner.h"
#include "platform/ce/random.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

constexpr Vec3 kCup{0, 0, -300};

// Fairway to the green around the cup, a bunker to the side.
FieldSpec Course() {
  return Field({{"fair", -500, 500, 500, -280},
                {"green", -500, -280, -20, -320},
                {"green", -20, -280, 20, -320},
                {"bunker", 20, -280, 500, -320},
                {"fair", -500, -320, 500, -1000}});
}

struct Planner : ::testing::Test {
  Hole h;
  void SetUp() override {
    ASSERT_TRUE(LoadField(Course(), &h));
    ce::SeedRandom(5);
  }
};

bool Legal(const ComputerPlan& p) {
  return p.club >= 0 && p.club < kClubCount && std::isfinite(p.power) && p.power >= 0 && p.power <= 1 &&
         std::isfinite(p.aim.x) && std::isfinite(p.aim.y) && std::isfinite(p.aim.z) && p.error == 0;
}

TEST_F(Planner, InABunkerTheSandWedgeWhateverTheDistance) {
  for (float toCup : {25.0f, 60.0f}) {
    Ball b = BallOn(h, {toCup, 0, kCup.z});
    ASSERT_EQ(b.lie, kLieBunker);
    const ComputerPlan p = PlanComputerShot(b, h, 1.0f, false);
    EXPECT_EQ(p.club, kSandWedge) << toCup;
    EXPECT_TRUE(Legal(p));
  }
}

TEST_F(Planner, ThirtyYardsOnTheFairwayTakesTheLobWedgeAtTheCupWithReducedPower) {
  Ball b = BallOn(h, {0, 0, kCup.z + 30});
  ASSERT_EQ(b.lie, kLieFair);
  const ComputerPlan p = PlanComputerShot(b, h, 1.0f, false);
  EXPECT_EQ(p.club, kLobWedge);
  EXPECT_EQ(p.row, 0);
  // Aimed along the line to the cup, shown at the club's 70 yards.
  EXPECT_NEAR(p.aim.x, 0, 2.5f);
  EXPECT_NEAR(Distance(b.position, p.aim), 70, 0.5f);
  EXPECT_GT(p.power, 0.0f);
  EXPECT_LT(p.power, 1.0f);
  EXPECT_LT(Distance(p.predicted, kCup), 10.0f);
  EXPECT_EQ(h.aim, p.aim);  // the hole's aim is left at the plan
}

TEST_F(Planner, RowZeroAloneExceptWhenPuttingRowOneWhenBehind) {
  const struct {
    Vec3 from;
    bool behind;
    int row;
  } cases[] = {{{0, 0, -100}, false, 0}, {{0, 0, -100}, true, 1}, {{0, 0, kCup.z + 10}, false, 1}};
  for (const auto& c : cases) {
    Ball b = BallOn(h, c.from);
    const ComputerPlan p = PlanComputerShot(b, h, 1.0f, c.behind);
    EXPECT_EQ(p.row, c.row) << c.from.z << " " << c.behind;
    const PlannerRow& r = PlannerRowAt(c.row);
    EXPECT_LE(p.testShots, 2 + r.bisections + r.corrections);
  }
  Ball green = BallOn(h, {0, 0, kCup.z + 10});
  EXPECT_EQ(PlanComputerShot(green, h, 1.0f, false).club, kPutter);
}

TEST_F(Planner, PlansOnACopyAndLeavesTheRealBallAlone) {
  Ball b = BallOn(h, {0, 0, -100});
  b.curveActive = 1;
  b.queryEveryStep = 1;
  const Ball before = b;
  PlanComputerShot(b, h, 1.0f, true);
  EXPECT_EQ(b.position, before.position);
  EXPECT_EQ(b.velocity, before.velocity);
  EXPECT_EQ(b.motion, before.motion);
  EXPECT_EQ(b.lie, before.lie);
  EXPECT_EQ(b.curveActive, 1u);
  EXPECT_EQ(b.queryEveryStep, 1u);
  EXPECT_EQ(b.groundTriangle, before.groundTriangle);
}

TEST(PlannerBadHoles, AlwaysALegalPlan) {
  ce::SeedRandom(9);
  // Ground only under the ball: no club finds ground under its aim point.
  Hole island;
  ASSERT_TRUE(LoadField(Field({{"fair", -5, 5, 5, -5}}), &island));
  Ball b = BallOn(island, {0, 0, 0});
  ComputerPlan p = PlanComputerShot(b, island, 1.0f, false);
  EXPECT_TRUE(Legal(p));
  EXPECT_EQ(p.club, kPutter);

  // A route of one point, the ball resting on the cup line and on a patch edge.
  Hole single;
  FieldSpec f = Field({{"fair", -500, 500, 500, -100}, {"fair", -500, -100, 500, -1000}});
  f.route = {{0, 0, -300}};
  ASSERT_TRUE(LoadField(f, &single));
  for (Vec3 from : {Vec3{0, 0, 0}, Vec3{0, 0, -100}, Vec3{0, 0, -300}}) {
    b = BallOn(single, from);
    p = PlanComputerShot(b, single, 1.0f, true);
    EXPECT_TRUE(Legal(p)) << from.z;
  }
}

}  // namespace
