// The pause picture over the round: grey and darker with the resume line,
// and the round exactly as it was after a release anywhere.
#include "tests/screens/support/plain_round.h"

#include "game/screens/pause/pause_picture.h"

namespace {

using Lines = std::vector<std::string>;
using PauseTest = PlainRoundTest;

TEST_F(PauseTest, PauseShowsTheGreyRoundAndAReleaseAnywhereResumesIt) {
  Run("at 250 shot before.png\n" + OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuPause)) + "at 600 shot paused.png\n" +
      Tap(700, 30, 200) + "at 1000 shot after.png\nat 1100 quit\n");

  EXPECT_EQ(TraceLines("screen "),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 3 mode 0", "screen 3 -> 7 mode 1", "screen 7 -> 3 mode 1"}));
  EXPECT_EQ(TraceLines("menu pause"), Lines{"menu pause"});
  EXPECT_EQ(plain::Enters, 1);  // resumed, not entered again
  EXPECT_EQ(plain::Leaves, 0);
  EXPECT_EQ(Shot("after.png").rgb, Shot("before.png").rgb);

  // Below the task bar the round is grey, without the menu that was over
  // it; the resume line is white.
  const PngImage paused = Shot("paused.png");
  for (int x : {10, 60, 120})
    for (int y : {40, 150, 250, 310})
      EXPECT_EQ(paused.Pixel(x, y), Rgb(PauseGrey(plain::PlainPixel(x, y)))) << x << "," << y;
  int white = 0;
  for (int y = 270; y < 290; ++y)
    for (int x = 20; x < 220; ++x) white += paused.Pixel(x, y) == 0xFFFFFF;
  EXPECT_GT(white, 20);
}

TEST_F(PauseTest, ClosingTheWindowDuringThePauseEndsTheProgram) {
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuPause)) + "at 600 quit\n");
  EXPECT_EQ(TraceLines("screen ").back(), "screen 3 -> 7 mode 1");
  EXPECT_EQ(plain::Leaves, 0);
}

}  // namespace
