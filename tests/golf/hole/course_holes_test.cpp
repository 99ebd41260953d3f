// The generated courses: every hole loads with its markers, hole 0 is hole
// 1, and a table of shots on every hole ends at rest on real ground.
#include <gtest/gtest.h>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"
#include "game/golf/ball/shot.h"
#include "game/golf/hole/route.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

const char* const kCourses[] = {"meadowbrook.crs", "lakeside.crs"};

TEST(CourseHoles, HoleZeroIsHoleOne) {
  Hole zero, one;
  ASSERT_TRUE(LoadCourseHole("meadowbrook.crs", 0, &zero));
  ASSERT_TRUE(LoadCourseHole("meadowbrook.crs", 1, &one));
  EXPECT_EQ(zero.number, 1);
  EXPECT_EQ(zero.route.size(), one.route.size());
  EXPECT_EQ(CupPosition(zero), CupPosition(one));
  Hole none;
  EXPECT_FALSE(LoadCourseHole("lakeside.crs", 10, &none));  // a course of 9 holes
}

// Where the ball ended: on the ground (or holed or in water), with the lie of
// the material under it, inside the rectangle or out of bounds once settled.
void ExpectSoundRest(Hole& h, Ball b, const std::string& what) {
  int steps = 0;
  while (Step(&b) && steps < kMaxShotSteps + 1) ++steps;
  ASSERT_EQ(b.motion, kMotionRest) << what;
  uint32_t lie = 0;
  float ground = 0;
  const bool hasGround = GroundLieAt(h, b.position.x, b.position.z, &lie, &ground);
  if (b.lie != kLieHoled && b.lie != kLieWater) {
    ASSERT_TRUE(hasGround) << what;
    EXPECT_GE(b.position.y, ground - 1e-3f) << what;
    if (b.lie != kLieTee) {
      EXPECT_EQ(b.lie, lie) << what;
    }
  }
  const SettleResult r = SettleBall(&b, h);
  if (r.lie != kLieOutOfBounds) {
    EXPECT_TRUE(InsideCourseRect(h.rect, b.position.x, b.position.z)) << what;
  }
}

// A point of the route with the lie wanted, searched from the tee end.
bool RoutePointWithLie(Hole& h, uint32_t want, Vec3* out) {
  for (size_t i = 1; i < h.route.size(); ++i)
    for (int k = 0; k < 8; ++k) {
      const Vec3 a = h.route[i - 1], b = h.route[i];
      Vec3 p = a + (b - a) * (k / 8.0f);
      uint32_t lie = 0;
      if (GroundLieAt(h, p.x, p.z, &lie, &p.y) && lie == want) {
        *out = p;
        return true;
      }
    }
  return false;
}

TEST(CourseHoles, ShotsFromTeeFairwayAndGreenEndAtRestOnTheGround) {
  int holesPlayed = 0, wedges = 0, putts = 0;
  for (const char* course : kCourses) {
    const int holes = CourseHoleCount(course);
    ASSERT_GT(holes, 0);
    for (int n = 1; n <= holes; ++n) {
      Hole h;
      const std::string where = std::string(course) + " hole " + std::to_string(n);
      ASSERT_TRUE(LoadCourseHole(course, n, &h)) << where;
      EXPECT_NE(h.objects.holeflag, nullptr) << where;
      EXPECT_GE(h.route.size(), 2u);

      ++holesPlayed;
      Ball tee = BallOn(h, TeePosition(h));
      EXPECT_EQ(tee.lie, kLieTee) << where;
      Launch(&tee, StraightShot(tee, CupPosition(h), 0, 1.0f), false);
      ExpectSoundRest(h, tee, where + " driver");

      Vec3 fair;
      if (RoutePointWithLie(h, kLieFair, &fair)) {
        Ball b = BallOn(h, fair);
        Launch(&b, StraightShot(b, CupPosition(h), kPitchingWedge, 0.8f), false);
        ExpectSoundRest(h, b, where + " wedge");
        ++wedges;
      }
      const Vec3 cup = CupPosition(h);
      Vec3 green = PointAtDistance(cup, TeePosition(h), 10);
      uint32_t lie = 0;
      if (GroundLieAt(h, green.x, green.z, &lie, &green.y) && lie == kLieGreen) {
        Ball b = BallOn(h, green);
        Launch(&b, StraightShot(b, cup, kPutter, 0.4f), false);
        ExpectSoundRest(h, b, where + " putt");
        ++putts;
      }
    }
  }
  EXPECT_EQ(holesPlayed, 27);
  EXPECT_GE(wedges, 20);
  EXPECT_GE(putts, 20);
}

}  // namespace
