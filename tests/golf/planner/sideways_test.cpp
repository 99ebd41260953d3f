// The computer on holes where a straight shot misses: on a fairway that
// falls away to the side its test shots correct the aim uphill so the real
// ball ends by the cup; a straight line over good ground is taken as it is,
// one across water is left for the route.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/shot.h"
#include "game/golf/hole/route.h"
#include "game/golf/planner/planner.h"
#include "platform/ce/random.h"
#include "tests/golf/planner/sidehill.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

constexpr Vec3 kFlag{0, 0, -300};

// Rests the ball after launching the plan the way the round does (a new
// lie draw, no side error).
Ball PlayPlan(Ball b, const ComputerPlan& p) {
  const float pct = static_cast<float>(LieEffect(p.club, b.lie, nullptr, nullptr));
  Launch(&b, StraightShot(b, p.aim, p.club, p.power * pct / 100), false);
  for (int i = 0; i < 5000 && Step(&b); ++i) {
  }
  return b;
}

// From the tee every shot's power draw is 99 %, so the real shot goes where
// the plan's test shots said.
TEST(PlannerSideways, OnASidehillTheComputersBallEndsByTheCupNotDownTheSlope) {
  Hole h;
  ASSERT_TRUE(LoadField(Sidehill(), &h));
  for (bool behind : {false, true}) {
    ce::SeedRandom(1);
    Ball b = BallOn(h, h.route.front());
    ASSERT_EQ(b.lie, kLieTee);
    const ComputerPlan p = PlanComputerShot(b, h, 1.0f, behind);
    // The same club and power straight at the cup would end down the slope.
    ComputerPlan straight = p;
    straight.aim = PointAtDistance(b.position, kFlag, Distance(b.position, p.aim));
    const float drift = PlayPlan(b, straight).position.x;
    ASSERT_LT(drift, -8.0f) << "the hole must punish a straight shot";
    EXPECT_GT(p.aim.x, 1.0f) << "aimed up the slope";
    const Ball rest = PlayPlan(b, p);
    if (behind) {
      // Eight corrections: on the line to the cup, short only by what four
      // more halvings of the power leave.
      EXPECT_LT(std::fabs(rest.position.x), 2.0f);
      EXPECT_LT(Distance(rest.position, kFlag), 6.0f);
    } else {
      // Three corrections: less than half the straight shot's miss is left.
      EXPECT_LT(std::fabs(rest.position.x), std::fabs(drift) / 2);
      EXPECT_LT(Distance(rest.position, kFlag), 15.0f);
    }
  }
}

// The route bends right, around a lake that may lie on the straight line
// to the cup 450 yards out. Dry, the straight line is fairway and the
// computer aims along it (its full shot falls short of the cup); with the
// lake, 220 yards of the line are water and it takes the route's point at
// its club's distance instead.
TEST(PlannerSideways, TheStraightLineIfItsGroundIsGoodElseTheRoute) {
  const std::vector<Patch> dry = {{"fair", -500, 500, 500, -1000}};
  const std::vector<Patch> lake = {{"fair", -500, 500, -60, -1000},
                                   {"fair", 30, 500, 500, -1000},
                                   {"fair", -60, 500, 30, -60},
                                   {"water", -60, -60, 30, -700},
                                   {"fair", -60, -700, 30, -1000}};
  for (bool water : {false, true}) {
    FieldSpec f = Field(water ? lake : dry);
    f.route = {{0, 0, 0}, {150, 0, -150}, {0, 0, -450}};
    Hole h;
    ASSERT_TRUE(LoadField(f, &h));
    ce::SeedRandom(6);
    Ball b = BallOn(h, {0, 0, 0});
    const ComputerPlan p = PlanComputerShot(b, h, 1.0f, false);
    EXPECT_LE(p.club, 4) << "a wood for 450 yards";
    EXPECT_NEAR(Distance(b.position, p.aim), PlayerClubDistance(p.club, 1.0f), 0.5f);
    EXPECT_EQ(p.power, 1.0f) << "short of the cup at full power";
    if (water) {
      EXPECT_GT(p.aim.x, 60.0f) << "towards the route's bend, clear of the water";
    } else {
      EXPECT_NEAR(p.aim.x, 0.0f, 2.0f) << "along the line to the cup, not the route";
    }
    EXPECT_EQ(PlayPlan(b, p).lie, kLieFair) << water;
  }
}

TEST(PlannerSideways, ThePrecisionRowsAndTheLongestIronLikeClub) {
  EXPECT_EQ(PlannerRowAt(0).halvings, 4);
  EXPECT_EQ(PlannerRowAt(0).bisections, 4);
  EXPECT_EQ(PlannerRowAt(0).corrections, 3);
  EXPECT_EQ(PlannerRowAt(1).halvings, 12);
  EXPECT_EQ(PlannerRowAt(1).bisections, 12);
  EXPECT_EQ(PlannerRowAt(1).corrections, 8);
  // From the tee (a 99 % draw) 215 yards out: the 2 wood reaches 217.8, the
  // 3 wood only 207.9.
  FieldSpec f = Field({{"fair", -500, 500, 500, -1000}});
  f.route = {{0, 0, 0}, {0, 0, -215}};
  Hole h;
  ASSERT_TRUE(LoadField(f, &h));
  Ball b = BallOn(h, {0, 0, 0});
  ASSERT_EQ(b.lie, kLieTee);
  EXPECT_EQ(PlanComputerShot(b, h, 1.0f, false).club, 1);
}

}  // namespace
