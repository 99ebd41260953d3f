// The options dialog over the round: Apply stores the ticks for the run,
// Cancel and closing the window change nothing.
#include "tests/screens/support/plain_round.h"

namespace {

using Lines = std::vector<std::string>;
using OptionsTest = PlainRoundTest;

// On the screen, below the task bar: the two check boxes and the buttons.
const std::string kSoundBox = " 20 40\n";
// The box strings start with a space and end with the newline, so Click can put them straight
// after "down" and "up" as one whole script line each.
const std::string kSwingHelpBox = " 20 61\n";
const std::string kPickUpBox = " 20 80\n";
// Apply and Cancel share the row at y 254.
const std::string kApply = " 117 254\n";
const std::string kCancel = " 173 254\n";

// A press at `at` and a release 50 ms later at the same point, in the same line format the shared
// Tap helper writes.
std::string Click(int at, const std::string& where) {
  return "at " + std::to_string(at) + " down" + where + "at " + std::to_string(at + 50) + " up" + where;
}

TEST_F(OptionsTest, UntickingSoundAndApplyingTurnsSoundOffForTheRun) {
  // The sound box starts ticked, so one click takes its tick away; nothing is stored until Apply.
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuOptions)) + "at 600 shot dialog.png\n" + Click(700, kSoundBox) +
      "at 800 shot unticked.png\n" + Click(900, kApply) + "at 1200 shot back.png\n" + "at 1300 quit\n");
  EXPECT_TRUE(SoundIsOff());
  EXPECT_FALSE(SwingHelpIsOff());
  EXPECT_EQ(TraceLines("options "), Lines{"options applied: sound off, swing help on, pick up on"});
  // The dialog shows as screen 8 entered from the round's screen 3, and Apply goes back to 3.
  EXPECT_EQ(TraceLines("screen "),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 3 mode 0", "screen 3 -> 8 mode 1", "screen 8 -> 3 mode 1"}));
  EXPECT_EQ(plain::Enters, 1);
  // The pictures before and after the click must differ, so the click redrew the box.
  EXPECT_NE(Shot("dialog.png").rgb, Shot("unticked.png").rgb);
  // Back over the round, with the menu still open for another choice.
  const PngImage back = Shot("back.png");
  EXPECT_EQ(back.Pixel(10, 150), Rgb(plain::PlainPixel(10, 150)));
  EXPECT_NE(back.Pixel(60, 100), Rgb(plain::PlainPixel(60, 100)));
}

TEST_F(OptionsTest, CancelAndClosingTheWindowKeepBothOptions) {
  // Cancel leaves the menu open, so Options can be tapped again at 1200; the quit at 1500 then
  // closes the window with the dialog still up, which gives the second "cancelled" line.
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuOptions)) + Click(700, kSoundBox) + Click(800, kSwingHelpBox) +
      Click(900, kCancel) + Tap(1200, kItemX, ItemY(kMenuOptions)) + Click(1400, kSwingHelpBox) + "at 1500 quit\n");
  EXPECT_FALSE(SoundIsOff());
  EXPECT_FALSE(SwingHelpIsOff());
  EXPECT_EQ(TraceLines("options "),
            (Lines{"options cancelled: sound on, swing help on, pick up on", "options cancelled: sound on, swing help on, pick up on"}));
}

TEST_F(OptionsTest, TheDialogShowsTheOptionsAsTheyAre) {
  // Swing help is off before the run, so the dialog opens with that box unticked; one click ticks
  // it again.
  SetSwingHelpOff(true);
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuOptions)) + Click(700, kSwingHelpBox) + Click(900, kApply) +
      "at 1300 quit\n");
  EXPECT_FALSE(SwingHelpIsOff());  // it was shown unticked, and ticked again
  EXPECT_EQ(TraceLines("options "), Lines{"options applied: sound on, swing help on, pick up on"});
}

TEST_F(OptionsTest, PickingUpAtParPlusFiveStartsOnAndUntickingItLetsPeoplePlayHolesOut) {
  EXPECT_TRUE(PickUpIsOn());
  // The second dialog is cancelled, and its trace line still reports pick up off, so the applied
  // value lasted.
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuOptions)) + Click(700, kPickUpBox) + Click(900, kApply) +
      Tap(1200, kItemX, ItemY(kMenuOptions)) + Click(1400, kCancel) + "at 1500 quit\n");
  EXPECT_FALSE(PickUpIsOn());
  EXPECT_FALSE(SoundIsOff());
  EXPECT_FALSE(SwingHelpIsOff());
  EXPECT_EQ(TraceLines("options "), (Lines{"options applied: sound on, swing help on, pick up off",
                                           "options cancelled: sound on, swing help on, pick up off"}));
}

}  // namespace
