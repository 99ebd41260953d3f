// The turn's default club and aim on a real hole, and the player's aiming,
// worked by hand: the club table's distances, the route, the putter's 30
// yards times the power factor, the flag within 10 yards, turning the aim
// about the ball, taps on a map and rays onto the ball's plane.
#include <gtest/gtest.h>

#include "game/golf/ball/clubs.h"
#include "game/golf/swing/aim.h"
#include "game/golf/swing/default_aim.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// Fairway to 280 yards out, green beyond; the route runs straight down -z
// to the cup at (0, 0, -300).
struct Turn : ::testing::Test {
  Hole h;
  void SetUp() override {
    ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -280}, {"green", -500, -280, 500, -1000}}), &h));
  }
};

TEST_F(Turn, OffTheGreenTheClubIsTheShortestThatReachesRoundedToEven) {
  const struct {
    float z;           // the ball on the line to the cup
    float factor;      // the player's power factor
    int club;          // rounded down to even
    float aimDistance;  // the rounded club's distance for the player
  } cases[] = {
      // 145 yards: club 9 (150) is the first from 16 down to pass it; rounded, club 8 (160).
      {-155, 1.0f, 8, 160},
      // 150 yards: club 9 does not exceed it; club 8 (160).
      {-150, 1.0f, 8, 160},
      // 60 yards: the lob wedge (70) reaches; 16 is even. Past the route's
      // point at -150 the wanted 70 yards lie only back up the route (at
      // -170): the aim goes towards the cup instead, not behind the ball.
      {-240, 1.0f, 16, 70},
      // 250 yards: no club reaches, the driver.
      {-50, 1.0f, 0, 230},
      // 250 yards with factor 1.17: club 1 (257.4) reaches; rounded, the driver (269.1).
      {-50, 1.17f, 0, 269.1f},
  };
  for (const auto& c : cases) {
    Ball b = BallOn(h, {0, 0, c.z});
    b.position.y = 3;  // the turn puts it back on the ground
    EXPECT_EQ(DefaultClubAndAim(&h, &b, c.factor), c.club) << c.z;
    EXPECT_EQ(b.position.y, 0.0f);
    EXPECT_NEAR(h.aim.x, 0.0f, 1e-3) << c.z;
    EXPECT_NEAR(h.aim.z, c.z - c.aimDistance, 1e-2) << c.z;
    EXPECT_TRUE(h.flagShown);
    EXPECT_EQ(AimYards(c.club, c.factor), static_cast<int>(c.aimDistance)) << c.z;
  }
}

TEST_F(Turn, OnTheGreenThePutterAimsAtTheCupAtThirtyYardsTimesThePowerFactor) {
  const struct {
    float z;
    float factor;
    bool flag;  // hidden within 10 yards of the cup
  } cases[] = {{-285, 1.17f, true}, {-290, 1.0f, true}, {-292, 1.305f, false}, {-300.5f, 1.0f, false}};
  for (const auto& c : cases) {
    Ball b = BallOn(h, {0, 0, c.z});
    EXPECT_EQ(DefaultClubAndAim(&h, &b, c.factor), kPutter) << c.z;
    const float reach = 30 * c.factor;
    EXPECT_NEAR(h.aim.z, c.z < -300 ? c.z + reach : c.z - reach, 1e-3) << c.z;
    EXPECT_EQ(h.flagShown, c.flag) << c.z;
  }
  EXPECT_EQ(AimYards(kPutter, 1.17f), 35);  // 35.1 yards, whole yards shown
  EXPECT_EQ(AimYards(kPutter, 1.0f), 30);
}

TEST_F(Turn, AnotherClubPutsTheAimAtItsDistanceOnTheSameLine) {
  Ball b = BallOn(h, {10, 0, -100});
  h.aim = {40, 0, -140};  // 3-4-5 to the right of the line
  PlaceAimForClub(&h, b, 9, 1.0f);
  EXPECT_NEAR(h.aim.x, 10 + 150 * 0.6f, 1e-3);
  EXPECT_NEAR(h.aim.z, -100 - 150 * 0.8f, 1e-3);
}

TEST(DefaultClubRule, ClubsThatOnlyMatchTheDistanceOrLieBeyondTheLobWedgeAreNotTaken) {
  float dist[kClubCount];
  for (int c = 0; c < kClubCount; ++c) dist[c] = 250.0f - 12.0f * c;  // 250 .. 46
  int raw = -1;
  EXPECT_EQ(DefaultClub(142.5f, dist, &raw), 8) << "club 9 reaches 142, not past 142";
  EXPECT_EQ(raw, 8);
  EXPECT_EQ(DefaultClub(141.9f, dist, &raw), 8);
  EXPECT_EQ(raw, 9);
  // The putter (46 here) is never the proposal off the green.
  EXPECT_EQ(DefaultClub(10.0f, dist, &raw), 16);
  EXPECT_EQ(raw, 16);
}

// Turning about the ball at (10, 0, 20) an aim 50 yards off at (+30, -40):
// x' = dx c + dz s, z' = -dx s + dz c; a positive index turns left (to -x
// looking down -z).
TEST(AimRule, TheAimTurnsAboutTheBall) {
  const Vec3 ball{10, 0, 20}, aim{40, 5, -20};
  const struct {
    int index;
    float x, z;  // from the ball
  } cases[] = {
      {360, -40, -30},  // a quarter turn left
      {-360, 40, 30},   // a quarter turn right
      {1080, 40, 30},
      {1800, -40, -30},  // a whole turn more
      {720, -30, 40},   // about
      {0, 30, -40},
  };
  for (const auto& c : cases) {
    const Vec3 t = TurnAim(ball, aim, c.index);
    EXPECT_NEAR(t.x - ball.x, c.x, 1e-3) << c.index;
    EXPECT_NEAR(t.z - ball.z, c.z, 1e-3) << c.index;
    EXPECT_EQ(t.y, 5.0f) << c.index;
  }
}

TEST(AimRule, AMapOneRowHighStillScalesTheTap) {
  const Vec3 lo{-100, 0, -300}, hi{100, 0, 100};
  // One pixel high and wide: the tap's own row and column, not the middle.
  const Vec3 p = AimFromMapTap(10, 20, 10, 20, 11, 21, lo, hi);
  EXPECT_NEAR(p.x, -100, 1e-4);
  EXPECT_NEAR(p.z, -300, 1e-4);
}

// Rays onto the plane of the ball at (0, 0, 0), the view down -z: a point
// ahead is kept, however close; a point behind or reached backwards along
// the ray is mirrored through the ball.
TEST(AimRule, ARayKeepsAPointAheadAndMirrorsOneBehind) {
  const Vec3 ball{0, 0, 0}, view{0, 0, -1};
  const struct {
    Vec3 origin, ray;
    float z;
  } cases[] = {
      {{0, 10, 20}, {0, -10, -20.5f}, -0.5f},  // half a yard ahead
      {{0, 0.5f, -5}, {0, -1, 0}, -5},          // the plane half a yard under the camera
      {{0, 10, 20}, {0, 1, 4}, 20},             // the ray meets the plane behind the camera
      {{0, 10, 20}, {0, -1, -1}, -10},          // at z 10, behind the ball
  };
  for (const auto& c : cases) {
    Vec3 out{};
    ASSERT_TRUE(AimFromRay(c.origin, c.ray, ball, view, &out));
    EXPECT_NEAR(out.z, c.z, 1e-4) << c.ray.y << " " << c.ray.z;
    EXPECT_EQ(out.y, 0.0f);
  }
}

}  // namespace
