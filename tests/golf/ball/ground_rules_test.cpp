// The ball's view of the ground worked by hand: which axis a face is solved
// along, a point put onto a plane along that axis, the lie of a group and
// the planes of the terrain's polygons, and a fresh ball record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/ground.h"
#include "game/golf/ball/lie_table.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// The largest absolute component names the axis; a tie with the height goes
// to the height (a 45-degree face is solved for y), a tie of x with z to z.
TEST(GroundRule, TheLargestComponentOfTheNormalNamesTheAxis) {
  const struct {
    Vec3 n;
    int axis;
  } cases[] = {
      {{0, 1, 0}, 1},         {{0.8f, 0.6f, 0}, 0},   {{-0.8f, 0.6f, 0}, 0},   {{0, 0.6f, -0.8f}, 2},
      {{0, 0.6f, 0.8f}, 2},   {{0.6f, -0.8f, 0}, 1},  {{0.6f, 0.6f, 0.5f}, 1}, {{0.5f, 0.6f, 0.6f}, 1},
      {{0.6f, 0.5f, 0.6f}, 2}, {{0.7f, 0.1f, -0.6f}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LargestAxis(c.n), c.axis) << c.n.x << " " << c.n.y << " " << c.n.z;
}

// The plane 0.48 x + 0.8 y + 0.36 z = 2 holds (1, 1, 2); each axis reaches
// it from a point off the plane along that axis alone.
TEST(GroundRule, APointIsPutOnThePlaneAlongTheAxisGiven) {
  const Plane tilted{{0.48f, 0.8f, 0.36f}, 2};
  const struct {
    Plane pl;
    Vec3 from;
    int axis;
    Vec3 to;
  } cases[] = {
      {tilted, {1, 5, 2}, 1, {1, 1, 2}},
      {tilted, {9, 1, 2}, 0, {1, 1, 2}},
      {tilted, {1, 1, 7}, 2, {1, 1, 2}},
      {{{0, 1, 0}, 2}, {3, 7, 4}, 1, {3, 2, 4}},
      // A zero component along the axis leaves the point where it is.
      {{{0, 1, 0}, 2}, {3, 7, 4}, 0, {3, 7, 4}},
      {{{0, 1, 0}, 2}, {3, 7, 4}, 2, {3, 7, 4}},
      {{{1, 0, 0}, 2}, {3, 7, 4}, 1, {3, 7, 4}},
  };
  for (const auto& c : cases) {
    const Vec3 p = OntoPlane(c.pl, c.from, c.axis);
    EXPECT_NEAR(p.x, c.to.x, 1e-5) << "axis " << c.axis;
    EXPECT_NEAR(p.y, c.to.y, 1e-5) << "axis " << c.axis;
    EXPECT_NEAR(p.z, c.to.z, 1e-5) << "axis " << c.axis;
  }
}

TEST(GroundRule, GroupsAndPolygonsOutsideTheTerrainGiveNothing) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"fair", -500, 500, 500, -100}, {"bunker", -500, -100, 500, -1000}}), &h));
  Ball b = BallOn(h, {0, 0, -200});
  ASSERT_EQ(b.lie, kLieBunker);
  EXPECT_EQ(GroupLie(b, b.groundGroup), static_cast<uint32_t>(kLieBunker));
  // Three lies of which the ball may read the first two.
  const uint8_t lies[3] = {kLieFair, kLieBunker, kLieRough};
  Ball two = b;
  two.groupLie = lies;
  two.groupCount = 2;
  EXPECT_EQ(GroupLie(two, 0), static_cast<uint32_t>(kLieFair));
  EXPECT_EQ(GroupLie(two, 1), static_cast<uint32_t>(kLieBunker));
  EXPECT_EQ(GroupLie(two, 2), 0u);
  EXPECT_EQ(GroupLie(two, -1), 0u);
  two.groupLie = nullptr;
  EXPECT_EQ(GroupLie(two, 0), 0u);

  const int polygons = static_cast<int>(h.terrain.polygons.size());
  Plane pl{};
  EXPECT_TRUE(TrianglePlane(b, polygons - 1, &pl));
  EXPECT_NEAR(pl.normal.y, 1.0f, 1e-6);
  EXPECT_FALSE(TrianglePlane(b, polygons, &pl));
  EXPECT_FALSE(TrianglePlane(b, -1, &pl));
  // A polygon naming a plane past the table has no plane.
  h.terrain.polygons.back().plane = static_cast<int>(h.terrain.planes.size());
  EXPECT_FALSE(TrianglePlane(b, polygons - 1, &pl));
  h.terrain.polygons.back().plane = static_cast<int>(h.terrain.planes.size()) - 1;
  EXPECT_TRUE(TrianglePlane(b, polygons - 1, &pl));
  h.terrain.polygons.back().plane = -1;
  EXPECT_FALSE(TrianglePlane(b, polygons - 1, &pl));
}

TEST(BallRecord, AResetBallIsAtRestAtTheOriginWithNothingSet) {
  Ball b;
  std::memset(&b, 0x55, sizeof b);
  ResetBall(&b);
  EXPECT_EQ(b.velocity, (Vec3{0, 0, 0}));
  EXPECT_EQ(b.position, (Vec3{0, 0, 0}));
  EXPECT_EQ(b.previousPosition, (Vec3{0, 0, 0}));
  EXPECT_EQ(b.groundCopy, (Vec3{0, 0, 0}));
  EXPECT_EQ(b.motion, kMotionRest);
  EXPECT_EQ(b.lie, 0u);
  EXPECT_EQ(b.curveActive, 0u);
  EXPECT_EQ(b.queryEveryStep, 0u);
  EXPECT_EQ(b.nearCup, 0u);
  EXPECT_EQ(b.groundTriangle, -1);
  EXPECT_EQ(b.groundGroup, -1);
}

TEST(BallRecord, ReturningToTheLaunchPointAndTheDistanceFromIt) {
  Ball b{};
  ResetBall(&b);
  b.launchPosition = {3, 1, -4};
  b.position = {6, 5, -8};
  EXPECT_FLOAT_EQ(DistanceTravelled(b), std::sqrt(9.0f + 16.0f + 16.0f));
  ReturnToLaunch(&b);
  EXPECT_EQ(b.position, (Vec3{3, 1, -4}));
  EXPECT_EQ(b.previousPosition, (Vec3{3, 1, -4}));
  EXPECT_EQ(DistanceTravelled(b), 0.0f);
}

// A club number past the table is the putter: the ball starts rolling.
TEST(BallRecord, AClubPastTheTableLaunchesAsThePutter) {
  Hole h;
  ASSERT_TRUE(LoadField(Field({{"green", -500, 500, 500, -1000}}), &h));
  for (uint32_t club : {17u, 18u, 99u}) {
    Ball b = BallOn(h, {0, 0, -100});
    Launch(&b, ShotParams{0.25f, 0, 0, club, {0, 0, -1}, 0}, false);
    EXPECT_EQ(b.club, kPutter) << club;
    EXPECT_EQ(b.motion, kMotionRoll) << club;
    EXPECT_NEAR(b.rollSpeed, 0.5f * 0.42f, 1e-6) << club;
  }
}

}  // namespace
