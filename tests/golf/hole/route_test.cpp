// The route: the point ahead at a distance, its refinement by halvings, the
// aim's ground height.
#include <gtest/gtest.h>

#include "game/golf/hole/route.h"
#include "game/golf/hole/wind.h"
#include "platform/ce/random.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// A four-point route over one fair group at height 5; from the tee, the points lie 100, about 206
// and about 403 yards away.
struct Route : ::testing::Test {
  Hole h;
  void SetUp() override {
    FieldSpec f = Field({{"fair", -500, 500, 500, -1000, 5}});
    f.route = {{0, 0, 0}, {0, 0, -100}, {50, 0, -200}, {50, 0, -400}};
    ASSERT_TRUE(LoadField(f, &h));
  }
};

TEST_F(Route, NearestRoutePointIsAheadAndClosestInDistance) {
  // For 90 the differences are 10 and about 116, so point 1 wins; for 230 point 2 wins by about 24
  // against 130.
  EXPECT_EQ(NearestRoutePoint(h, {0, 0, 0}, 90), 1);
  EXPECT_EQ(NearestRoutePoint(h, {0, 0, 0}, 230), 2);
  EXPECT_EQ(NearestRoutePoint(h, {0, 0, 0}, 5000), 3);   // every difference 1000 or more: the cup
  EXPECT_EQ(NearestRoutePoint(h, {0, 0, -150}, 10), 2);  // points behind never count
  EXPECT_EQ(NearestRoutePoint(h, {0, 0, -500}, 10), 3);  // nothing ahead: the cup
}

TEST_F(Route, HalvingsBringThePointToTheDistance) {
  const Vec3 from{0, 0, 0};
  // Twelve halvings close to within 0.1 yard of 180; with none, the result stays on the route
  // point nearest in distance, point 2 at about 206 (a difference of 26 against point 1's 80).
  const Vec3 p = RoutePointAtDistance(h, from, 180, 12);
  EXPECT_NEAR(Distance(from, p), 180, 0.1f);
  const Vec3 coarse = RoutePointAtDistance(h, from, 180, 0);
  EXPECT_EQ(coarse, (Vec3{50, 0, -200}));
}

TEST_F(Route, ARouteOfOnePointGivesThatPoint) {
  h.route = {{7, 0, -300}};
  EXPECT_EQ(NearestRoutePoint(h, {0, 0, 0}, 100), 0);
  // With one point there is no segment to halve, so both calls give that point.
  EXPECT_EQ(RoutePointAtDistance(h, {0, 0, 0}, 100, 12), (Vec3{7, 0, -300}));
}

TEST_F(Route, AimTakesTheGroundHeight) {
  SetAim(&h, {10, 0, -50});
  EXPECT_FLOAT_EQ(h.aim.y, 5);
  EXPECT_FLOAT_EQ(h.aimGround, 5);
  // The direction (30, -40) has horizontal length 50, so 10 yards along it is (6, -8); y keeps the
  // start's 1, ignoring the far point's 9.
  const Vec3 p = PointAtDistance({0, 1, 0}, {30, 9, -40}, 10);
  EXPECT_NEAR(p.x, 6, 1e-5f);
  EXPECT_NEAR(p.z, -8, 1e-5f);
  EXPECT_EQ(p.y, 1);
}

TEST(Wind, DrawnInOrderFromTheRandomSource) {
  ce::SeedRandom(42);
  // The four reference draws are taken in the order DrawWind must use after the same seed:
  // direction modulo 1440, strength modulo 9, then the second pair.
  const int d = ce::Random() % 1440, s = ce::Random() % 9, d2 = ce::Random() % 1440, s2 = ce::Random() % 9;
  ce::SeedRandom(42);
  HoleWind w;
  DrawWind(&w);
  EXPECT_EQ(w.direction, d);
  EXPECT_EQ(w.strength, s);
  EXPECT_EQ(w.direction2, d2);
  EXPECT_EQ(w.strength2, s2);
  // Strength 4 gives a speed of 1.2.
  const Vec3 v = WindVector(0, 4);  // direction 0 blows towards -z
  EXPECT_NEAR(v.z, -1.2f, 1e-6f);
  EXPECT_NEAR(v.x, 0, 1e-6f);
}

}  // namespace
