// The in-game menu over a plain stand-in for the golf screen, driven by a
// script: what each item hands back, the sub-menus, and stray taps.
#include "tests/screens/support/plain_round.h"

#include <cstring>

namespace {

using Lines = std::vector<std::string>;
using MenuRoundTest = PlainRoundTest;

bool Same(const MenuAnswer& a, MenuRequest request, int code, int value) {
  return a.request == request && a.code == code && a.value == value;
}

TEST_F(MenuRoundTest, SubMenusChooseTheViewAndTheSwingAndPromptsKeepTheScreen) {
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuView)) + "at 600 shot view.png\n" +
      Tap(700, kSubItemX, ViewItemY(1)) +                                                           // far
      OpenMenu(900) + Tap(1000, kItemX, ItemY(kMenuSwing)) + Tap(1100, kSubItemX, SwingItemY(1)) +  // two-tap
      OpenMenu(1300) + Tap(1400, kItemX, ItemY(kMenuMulligan)) +                                    //
      OpenMenu(1600) + Tap(1700, kItemX, ItemY(kMenuAbout)) +                                       //
      OpenMenu(1900) + Tap(2000, kItemX, ItemY(kMenuExit)) + "at 2300 quit\n");

  ASSERT_EQ(plain::Answers.size(), 5u);
  EXPECT_TRUE(Same(plain::Answers[0], MenuRequest::kView, kMenuViewFar, 1));
  EXPECT_TRUE(Same(plain::Answers[1], MenuRequest::kSwing, kMenuSwingTwoTap, 1));
  EXPECT_TRUE(Same(plain::Answers[2], MenuRequest::kPrompt, kMenuMulligan, kPromptMulligan));
  EXPECT_TRUE(Same(plain::Answers[3], MenuRequest::kAbout, kMenuAbout, 0));
  EXPECT_TRUE(Same(plain::Answers[4], MenuRequest::kPrompt, kMenuExit, kPromptExit));
  EXPECT_EQ(MenuChoice.view, 1);
  EXPECT_EQ(MenuChoice.swing, 1);
  EXPECT_EQ(ViewChoiceCameraMode(MenuChoice.view), 2);
  EXPECT_EQ(TraceLines("menu "),
            (Lines{"menu open", "menu view opened", "menu view far", "menu close", "menu open", "menu swing opened",
                   "menu swing two-tap", "menu close", "menu open", "menu mulligan", "menu close", "menu open",
                   "menu about", "menu close", "menu open", "menu exit", "menu close"}));
  EXPECT_EQ(plain::Enters, 1);

  // The menu and its view sub-menu were drawn over the round, the rest of
  // the picture left as it was.
  const PngImage view = Shot("view.png");
  EXPECT_EQ(view.Pixel(10, 150), Rgb(plain::PlainPixel(10, 150)));
  EXPECT_EQ(view.Pixel(120, 30), Rgb(plain::PlainPixel(120, 30)));
  EXPECT_NE(view.Pixel(60, 100), Rgb(plain::PlainPixel(60, 100)));                      // the column
  EXPECT_NE(view.Pixel(230, ViewItemY(0)), Rgb(plain::PlainPixel(230, ViewItemY(0))));  // the sub-menu
  EXPECT_EQ(view.Pixel(230, 40), Rgb(plain::PlainPixel(230, 40)));
}

TEST_F(MenuRoundTest, StrayTapsNeitherActNorHang) {
  // A press on one item released on another, a release without a press,
  // a double tap on View (opens and closes its sub-menu), a tap outside
  // with the sub-menu open (folds it), then outside again (the menu's to close).
  Run(OpenMenu(300) + "at 400 down 120 " + std::to_string(ItemY(kMenuSave)) + "\nat 450 up 120 " +
      std::to_string(ItemY(kMenuExit)) + "\n" + "at 500 up 120 " + std::to_string(ItemY(kMenuAbout)) + "\n" +
      Tap(600, kItemX, ItemY(kMenuView)) + Tap(680, kItemX, ItemY(kMenuView)) + Tap(800, kItemX, ItemY(kMenuView)) +
      Tap(900, 20, 20) + "at 1000 shot folded.png\n" + Tap(1100, 20, 20) + "at 1300 shot closed.png\nat 1400 quit\n");
  ASSERT_EQ(plain::Answers.size(), 1u);
  EXPECT_EQ(plain::Answers[0].request, MenuRequest::kOutside);
  EXPECT_EQ(TraceLines("menu "),
            (Lines{"menu open", "menu view opened", "menu view closed", "menu view opened", "menu close"}));
  const PngImage folded = Shot("folded.png");
  EXPECT_NE(folded.Pixel(60, 100), Rgb(plain::PlainPixel(60, 100)));  // the menu is still there
  EXPECT_EQ(folded.Pixel(230, ViewItemY(0)), Rgb(plain::PlainPixel(230, ViewItemY(0))));
  EXPECT_EQ(Shot("closed.png").Pixel(60, 100), Rgb(plain::PlainPixel(60, 100)));
}

}  // namespace
