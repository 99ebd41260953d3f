// A chip from short of the second green at Lakeside: a soft one stays on the
// green, an overhit one carries past the bounds line behind the green and is
// played again from the same spot, from the fairway.
#include <gtest/gtest.h>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/settle.h"
#include "game/golf/ball/shot.h"
#include "game/golf/hole/route.h"
#include "game/golf/swing/default_aim.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// The fairway 17 yards short of the cup, left of the line; the cup lies at
// z = 0 and the course tool draws the bounds 26 yards behind it.
constexpr float kSpotX = -9.75f, kSpotZ = 16.85f;
constexpr float kBoundsBehindCup = 26.0f;

struct Chip {
  const char* what;
  float power;        // the meter's power x the player's factor x the lie's share
  bool outOfBounds;
};

TEST(ChipPastGreen, ASoftChipStaysOnTheGreenAndAnOverhitOneIsPlayedAgainFromTheFairway) {
  const Chip chips[] = {
      {"soft, as a computer plans it", 0.3f, false},
      {"overhit: meter 0.75 x factor 1.17 x fair 98%", 0.86f, true},
  };
  for (const Chip& c : chips) {
    SCOPED_TRACE(c.what);
    Hole h;
    ASSERT_TRUE(LoadCourseHole("lakeside.crs", 2, &h));
    h.wind = HoleWind{};  // calm: the carry is the club's alone
    const Vec3 cup = CupPosition(h);
    Vec3 spot{kSpotX, 0, kSpotZ};
    uint32_t lie = 0;
    ASSERT_TRUE(GroundLieAt(h, spot.x, spot.z, &lie, &spot.y));
    ASSERT_EQ(lie, kLieFair);

    Ball b = BallOn(h, spot);
    b.curveActive = b.queryEveryStep = 1;  // as the game flies a shot
    Launch(&b, StraightShot(b, cup, kLobWedge, c.power), false);
    for (int i = 0; i <= kMaxShotSteps && Step(&b); ++i) {
    }
    ASSERT_EQ(b.motion, kMotionRest);
    const float restZ = b.position.z;
    const SettleResult r = SettleBall(&b, h);

    if (!c.outOfBounds) {
      EXPECT_FALSE(r.hazard);
      EXPECT_EQ(r.lie, kLieGreen);
      EXPECT_LT(DistanceToCup(h, b.position), 5.0f);
      continue;
    }
    EXPECT_LT(restZ, cup.z - kBoundsBehindCup - 1.0f) << "rested past the bounds line behind the green";
    EXPECT_TRUE(r.hazard);
    EXPECT_EQ(r.lie, kLieOutOfBounds);
    EXPECT_EQ(b.position, spot) << "played again from where it was played";
    // The next turn proposes the same chip from the fairway, with its full
    // power, not from the out-of-bounds lie's 10-20%.
    EXPECT_EQ(DefaultClubAndAim(&h, &b, 1.17f), kLobWedge);
    EXPECT_EQ(b.lie, kLieFair);
  }
}

}  // namespace
