// The launch side of a human swing: side error caps, spin, animation.
#include <gtest/gtest.h>

#include "game/golf/swing/swing_meter.h"
#include "game/golf/swing/swing_shot.h"

namespace {

// Each case gives a club and a raw error e, with the expected s and n. Club 13 with +5 and -5
// gives s of 2.5 and -2.5 but n of 8 and -10, so the two signs are not mirror images.
TEST(SwingShot, SideErrorIsScaledAndCappedOnTheUpperSideByClubGroup) {
  struct Case {
    int club;
    float e, s;
    int n;
  } cases[] = {
      {13, 5.0f, 2.5f, 8}, {0, 10.0f, 6.0f, 6},     {6, 3.0f, 2.0f, 6},
      {15, 9.0f, 2.0f, 9}, {13, -5.0f, -2.5f, -10}, {kPutter, 2.0f, 0.0f, 4},
      // The edges of the groups: 4 | 5, 8 | 9, 13 | 14, 16.
      {4, 3.0f, 3.0f, 6},  {5, 3.0f, 2.0f, 6},      {8, 6.0f, 3.0f, 7},
      {9, 6.0f, 2.5f, 8},  {14, 9.0f, 2.0f, 9},     {16, 3.0f, 1.0f, 6},
  };
  // The club and error are streamed into each failure message so a failing row can be told apart.
  for (const auto& c : cases) {
    const SideError r = ShotSideError(c.club, c.e);
    EXPECT_FLOAT_EQ(r.s, c.s) << c.club << " " << c.e;
    EXPECT_EQ(r.n, c.n) << c.club << " " << c.e;
  }
  // Pins the product 2.5 × 0.1 = 0.25, so any change to s's scale shows up here as well.
  EXPECT_FLOAT_EQ(ShotSideError(13, 5.0f).s * 0.1f, 0.25f);
}

TEST(SwingShot, DirectionLeavesTheAimLineOnlyWithASideError) {
  const Vec3 ball{0, 0, 0}, aim{0, 0, -100};
  const Vec3 straight = ShotDirection(ball, aim, SideError{0, 4});
  EXPECT_FLOAT_EQ(straight.x, 0);
  const Vec3 pushed = ShotDirection(ball, aim, SideError{1.0f, 2});
  // With s = 1 and n = 2 the sideways-to-forward ratio must be 2/13, and the direction has unit
  // length.
  EXPECT_NEAR(pushed.x / -pushed.z, 2.0f / 13.0f, 1e-5);
  EXPECT_NEAR(Length(pushed), 1.0f, 1e-5);
}

TEST(SwingShot, AnimationAndStrengthFollowPowerAndError) {
  EXPECT_EQ(ChooseSwingAnimation(kPutter, 1.0f, 0), SwingAnimation::Putt);
  EXPECT_EQ(ChooseSwingAnimation(3, 0.9f, 0), SwingAnimation::Normal);
  EXPECT_EQ(ChooseSwingAnimation(3, 1.0f, 0.05f), SwingAnimation::Perfect);
  // The power and error cases locate the boundaries: power 0.9 is not yet full, 0.95 is, and an
  // error of ±0.1 already falls outside Perfect.
  EXPECT_EQ(ChooseSwingAnimation(3, 0.95f, 0), SwingAnimation::Perfect) << "0.95 is a full swing";
  EXPECT_EQ(ChooseSwingAnimation(3, 1.0f, 0.1f), SwingAnimation::Full) << "perfect only inside 0.1";
  EXPECT_EQ(ChooseSwingAnimation(3, 1.0f, -0.1f), SwingAnimation::Full);
  EXPECT_EQ(ChooseSwingAnimation(3, 1.0f, -0.2f), SwingAnimation::Full);
  // A stronger swing gets a lower class: 0.8 gives 0, 0.5 gives 1, 0.4 gives 2.
  EXPECT_EQ(SwingStrengthClass(0.8f), 0);
  EXPECT_EQ(SwingStrengthClass(0.5f), 1);
  EXPECT_EQ(SwingStrengthClass(0.4f), 2);
}

TEST(SwingShot, TheFourthSpinButtonIsALowShotWithoutSpin) {
  int kind = -1;
  bool low = true;
  SpinFromSelection(2, &kind, &low);
  EXPECT_EQ(kind, 2);
  EXPECT_FALSE(low);
  // Selection 2 passes through as kind 2 and clears low; selection 3 gives kind 0 and sets low.
  SpinFromSelection(3, &kind, &low);
  EXPECT_EQ(kind, 0);
  EXPECT_TRUE(low);
  // The expected 0.54 equals 1.2 × 0.5 × 0.9.
  EXPECT_FLOAT_EQ(HumanShotPower(1.2f, 0.5f, 90), 0.54f);
}

}  // namespace
