// The rules at rest: the lie settles deeper, water drops the ball beside
// the hazard, out of bounds goes back to the launch point.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"
#include "platform/ce/random.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

TEST(Settle, BunkerRoughAndWildSettleDeeperWithChancesHalfThirdSixth) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  // A fixed seed makes the 1200 random settles, and so the counts below, the same on every run.
  ce::SeedRandom(7);
  // The deepest bunker lie settles within the bunkers, never into the rough.
  for (uint32_t lie : {kLieBunker, kLieRough, kLieWild, kLieBunkerDeepest}) {
    // The deepest bunker lie is measured from the plain bunker lie, so its results must still fall
    // in the bunker and its two deeper lies.
    const uint32_t plain = lie == kLieBunkerDeepest ? kLieBunker : lie;
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < 1200; ++i) {
      Ball b = BallOn(h, {0, 0, -100});
      b.lie = lie;
      const SettleResult r = SettleBall(&b, h);
      ASSERT_FALSE(r.hazard);
      ASSERT_GE(b.lie, plain);
      ASSERT_LE(b.lie, plain + 2);
      // The two assertions above keep the depth offset between 0 and 2, so it always indexes the
      // counts array.
      counts[b.lie - plain]++;
    }
    // For 1200 trials, chances of a half, a third and a sixth give 600, 400 and 200.
    EXPECT_NEAR(counts[0], 600, 70) << lie;
    EXPECT_NEAR(counts[1], 400, 70) << lie;
    EXPECT_NEAR(counts[2], 200, 60) << lie;
  }
}

TEST(Settle, OutOfBoundsGoesBackToTheLaunchPoint) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {450, 0, -100});  // outside the polygon x 400
  b.launchPosition = {0, 0, 0};
  const SettleResult r = SettleBall(&b, h);
  EXPECT_TRUE(r.hazard);
  EXPECT_EQ(r.lie, kLieOutOfBounds);
  EXPECT_STREQ(r.message, "O.B.");
  EXPECT_EQ(b.position, (Vec3{0, 0, 0}));
}

TEST(Settle, ABallWithNoGroundUnderItIsOutOfBounds) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -50, 50, 50, -50}}), &h));
  // Eighty yards under a field whose ground is at height 0, the ball has no ground lie, and
  // settling treats that as out of bounds.
  Ball b = BallOn(h, {0, -80, -200});  // inside the polygon, off the ground
  b.launchPosition = {0, 0, 0};
  EXPECT_EQ(b.lie, kLieNone);
  EXPECT_EQ(SettleBall(&b, h).lie, kLieOutOfBounds);
  EXPECT_EQ(b.position, (Vec3{0, 0, 0}));
}

struct Pond : ::testing::Test {
  Hole h;
  void SetUp() override {
    ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -100},
                                 {"water", -500, -100, 60, -200},
                                 {"water", 60, -140, 150, -160},
                                 {"rough", 60, -100, 500, -140},
                                 {"rough", 60, -160, 500, -200},
                                 {"fair", -500, -200, 500, -1000}}),
                          &h));
  }
};

TEST_F(Pond, WaterDropsTheBallTenYardsBackFromTheDryEdge) {
  // At z -150 the ball lies in the water strip between z -100 and -200. Going back towards the
  // launch point, the dry edge is the fairway at z -100, and the drop lands about ten yards past
  // it, at z -90.
  Ball b = BallOn(h, {0, 0, -150});
  b.launchPosition = {0, 0, 0};
  ASSERT_EQ(b.lie, kLieWater);
  const SettleResult r = SettleBall(&b, h);
  EXPECT_TRUE(r.hazard);
  EXPECT_EQ(r.lie, kLieWater);
  EXPECT_STREQ(r.message, "Water hazard");
  EXPECT_EQ(b.lie, kLieFair);
  EXPECT_NEAR(b.position.z, -90.0f, 1.01f);
  EXPECT_EQ(b.position.x, 0.0f);
}

TEST_F(Pond, WaterBesideOutOfBoundsDropsTowardsTheTee) {
  // Going straight back towards the launch point at x 300 would cross the out-of-bounds line at x
  // 100, so the drop must land inside the polygon, west of the ball and on a lie between green and
  // gr.
  h.ob = {{-400, 400}, {100, 400}, {100, -900}, {-400, -900}};
  Ball b = BallOn(h, {90, 0, -150});
  b.launchPosition = {300, 0, -150};  // the way back crosses the line at x 100
  b.tee = {0, 0, 0};
  ASSERT_EQ(b.lie, kLieWater);
  SettleBall(&b, h);
  EXPECT_TRUE(InsideObPolygon(h, b.position.x, b.position.z));
  EXPECT_LT(b.position.x, 90.0f);
  EXPECT_GT(b.position.z, -140.0f);
  EXPECT_GE(b.lie, kLieGreen);
  EXPECT_LE(b.lie, kLieGr);
}

TEST(Lie, ExactlyOnTheTeeIsTheTeeLie) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -1000}}), &h));
  Ball b = BallOn(h, {0, 0, 0});
  b.tee = {0, 0, 0};
  UpdateLie(&b);
  EXPECT_EQ(b.lie, kLieTee);
  // A thousandth of a yard off the tee already reads as fairway, so the tee lie needs the exact
  // tee position.
  b.position.x = 0.001f;
  UpdateLie(&b);
  EXPECT_EQ(b.lie, kLieFair);
}

TEST(Bounds, TheInBoundsTestTruncatesTheCoordinates) {
  const ObVertex square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  struct Case {
    float x, z;
    bool inside;
  } cases[] = {{5, 5, true},      {9.9f, 5, true},   {10.9f, 5, false}, {-0.5f, 5, true},
               {-1.5f, 5, false}, {5, 10.5f, false}, {NAN, 5, false},   {1e30f, 5, false}};
  // The coordinates are truncated towards zero. So -0.5 becomes 0 and is inside, while -1.5
  // becomes -1 and is outside. A value of 10.9 or 10.5 becomes 10 and lands on the far edge, which
  // counts as outside. NaN and 1e30 are both outside.
  for (const Case& c : cases) EXPECT_EQ(InsideObPolygon(square, 4, c.x, c.z), c.inside) << c.x << "," << c.z;
}

}  // namespace
