// The title's moving parts: the logo's curve ends at its resting place and
// stays there; the two "feel" copies rise and start again below.
#include "game/screens/title/title_animation.h"

#include <gtest/gtest.h>

namespace {

TEST(TitleAnimation, LogoFliesInAlongItsCurveAndStays) {
  TitleAnimation a;
  StartTitleAnimation(&a);
  AdvanceLogo(&a);
  EXPECT_FLOAT_EQ(a.logoX, 260.0f);  // the curve starts at its first point
  EXPECT_FLOAT_EQ(a.logoY, -20.0f);
  for (int step = 1; step < 67; ++step) AdvanceLogo(&a);
  EXPECT_FLOAT_EQ(a.logoT, 1.0f);  // 67 steps of 0.015 pass 1 and are held there
  AdvanceLogo(&a);
  EXPECT_EQ(static_cast<int>(a.logoX), 16);
  EXPECT_EQ(static_cast<int>(a.logoY), 40);
  for (int step = 0; step < 10; ++step) AdvanceLogo(&a);
  EXPECT_EQ(static_cast<int>(a.logoX), 16);
  EXPECT_EQ(static_cast<int>(a.logoY), 40);
}

TEST(TitleAnimation, FeelCopiesRiseAndWrap) {
  TitleAnimation a;
  StartTitleAnimation(&a);
  EXPECT_FLOAT_EQ(a.feelY[0], 79.0f);
  EXPECT_FLOAT_EQ(a.feelY[1], 399.0f);
  for (int step = 0; step < 398; ++step) AdvanceFeel(&a);
  EXPECT_FLOAT_EQ(a.feelY[0], -319.0f);
  AdvanceFeel(&a);
  EXPECT_FLOAT_EQ(a.feelY[0], 319.0f);  // fell below -319: starts again below
  EXPECT_FLOAT_EQ(a.feelY[1], 0.0f);
}

}  // namespace
