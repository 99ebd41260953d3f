// Default club and aim, and the player's aiming.
#include <gtest/gtest.h>

#include "game/golf/swing/aim.h"

namespace {

// Club c reaches 250 - 12c yards, so club 8 reaches 154 and club 9 reaches 142; raw receives the
// club chosen before rounding to an even index.
TEST(DefaultClub, TakesTheShortestClubThatReachesThenRoundsToEven) {
  float dist[kClubCount];
  for (int c = 0; c < kClubCount; ++c) dist[c] = 250.0f - 12.0f * c;  // 250 .. 46
  int raw = -1;
  EXPECT_EQ(DefaultClub(150.7f, dist, &raw), 8);  // club 8 reaches 154
  EXPECT_EQ(raw, 8);
  // 140 yards: club 9 (142) is the shortest club that reaches, so raw is 9, and rounding down to
  // even gives club 8.
  EXPECT_EQ(DefaultClub(140.0f, dist, &raw), 8);  // club 9 reaches 142, rounded down
  EXPECT_EQ(raw, 9);
  // Past every club's reach the driver (0) is chosen; at 10 yards, which every club passes, club
  // 16 is chosen.
  EXPECT_EQ(DefaultClub(400.0f, dist, &raw), 0);
  EXPECT_EQ(DefaultClub(10.0f, dist, &raw), 16);
}

// The aim lies on the line from the ball toward the tap, at the given distance and the ball's
// height: (30, -40) scaled to 25 is (15, -20) from the ball, giving (25, -10); a tap on the ball
// itself leaves x at the ball's x.
TEST(Aim, ATapChoosesTheDirectionAndTheClubTheDistance) {
  const Vec3 ball{10, 2, 10};
  const Vec3 a = PlaceAimAtDistance(ball, Vec3{10, 7, -90}, 50);
  EXPECT_FLOAT_EQ(a.z, -40);
  EXPECT_FLOAT_EQ(a.y, 2);
  const Vec3 slant = PlaceAimAtDistance(ball, Vec3{40, 7, -30}, 25);  // (30, -40) scaled to 25
  EXPECT_FLOAT_EQ(slant.x, 25);
  EXPECT_FLOAT_EQ(slant.z, -10);
  const Vec3 same = PlaceAimAtDistance(ball, ball, 50);
  EXPECT_EQ(same.x, ball.x);
}

// Both turns keep the 100-yard radius; 100 × 0.0348995 is 100 sin 2°, so index 8 is two degrees
// left, and 1432 is 1440 - 8, two degrees right.
TEST(Aim, TurnButtonsTurnTheAimTwoDegreesEachWay) {
  const Vec3 ball{0, 0, 0}, aim{0, 0, -100};
  const Vec3 left = TurnAim(ball, aim, 8), right = TurnAim(ball, aim, 1432);
  EXPECT_LT(left.x, 0);
  EXPECT_GT(right.x, 0);
  EXPECT_NEAR(Distance(left, ball), 100, 1e-3);
  EXPECT_NEAR(left.x, -100 * 0.0348995f, 1e-3);
}

// The first ray falls 10 while moving 5 in -z, so it meets y 0 at z 15, behind the ball, and is
// mirrored to -15; the ray straight down meets the plane at z 20, mirrored to -20; a ray parallel
// to the plane returns false.
TEST(Aim, ARayBehindTheBallIsMirroredThroughIt) {
  Vec3 out{};
  const Vec3 ball{0, 0, 0};
  // Camera behind the ball looking down -z.
  ASSERT_TRUE(AimFromRay(Vec3{0, 10, 20}, Normalise(Vec3{0, -1, -0.5f}), ball, Vec3{0, 0, -1}, &out));
  EXPECT_NEAR(out.z, -15, 1e-4);  // hits at z = 15, behind the ball
  ASSERT_TRUE(AimFromRay(Vec3{0, 10, 20}, Normalise(Vec3{0, -1, 0}), ball, Vec3{0, 0, -1}, &out));
  EXPECT_NEAR(out.z, -20, 1e-4);
  EXPECT_FALSE(AimFromRay(Vec3{0, 10, 20}, Vec3{0, 0, -1}, ball, Vec3{0, 0, -1}, &out));
  // The map spans 20 by 40 pixels from (50, 0); the tap at (60, 10) is halfway across and a
  // quarter down, giving x 0 and z = -400 + 0.25 × 400 = -300.
  const Vec3 m = AimFromMapTap(60, 10, 50, 0, 70, 40, Vec3{-100, 0, -400}, Vec3{100, 0, 0});
  EXPECT_FLOAT_EQ(m.x, 0);
  EXPECT_FLOAT_EQ(m.z, -300);
}

}  // namespace
