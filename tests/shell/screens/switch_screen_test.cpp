// SwitchScreen: which enter and leave operations run, what is remembered as
// the saved screen, and which sound channels are silenced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/screen_lists.h"
#include "game/services/screen_table.h"

namespace {

std::vector<std::string> Calls;

template <int N>
void Enter() {
  Calls.push_back("enter " + std::to_string(N));
}
template <int N>
void Leave() {
  Calls.push_back("leave " + std::to_string(N));
}

void StopChannel(int channel) { Calls.push_back("stop " + std::to_string(channel)); }

template <int... N>
struct Ops {
  static constexpr ScreenOps table[kScreenCount] = {{Enter<N>, Leave<N>, nullptr, nullptr}...};
};
using Recording = Ops<0, 1, 2, 3, 4, 5, 6, 7, 8, 9>;

class SwitchScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenListSource = {Recording::table, GameScreenLists().wndProcs};
    FillScreenTable(ScreenListSource);
    ScreenTable.stopChannel = nullptr;
    Calls.clear();
  }
  void TearDown() override { ScreenListSource = GameScreenLists(); }

  // Switches and returns the enter/leave calls it made.
  std::vector<std::string> Switch(uint8_t next, int mode) {
    Calls.clear();
    EXPECT_EQ(SwitchScreen(next, mode), 1);
    return Calls;
  }
  using V = std::vector<std::string>;
};

TEST_F(SwitchScreenTest, FirstSwitchToTitleLeavesAndEntersIt) {
  EXPECT_EQ(Switch(0, 0), (V{"leave 0", "enter 0"}));
  EXPECT_EQ(ScreenTable.current, 0);
  EXPECT_EQ(ScreenTable.saved, kNoSavedScreen);
}

TEST_F(SwitchScreenTest, PauseAndReturnKeepTheGolfScreen) {
  Switch(3, 0);
  EXPECT_EQ(Switch(7, 1), (V{"enter 7"}));
  EXPECT_EQ(ScreenTable.saved, 3);
  EXPECT_EQ(Switch(kReturnScreen, 1), V{});  // no leave of 7, no enter of 3
  EXPECT_EQ(ScreenTable.current, 3);
  EXPECT_EQ(ScreenTable.saved, 7);
}

TEST_F(SwitchScreenTest, ScoreboardKeptAsSavedScreenIsNotEnteredAgain) {
  Switch(3, 0);
  EXPECT_EQ(Switch(5, 1), (V{"enter 5"}));
  EXPECT_EQ(Switch(kReturnScreen, 1), V{});
  EXPECT_EQ(ScreenTable.saved, 5);
  // Round end: the golf screen is left, the scoreboard shows as it was.
  EXPECT_EQ(Switch(5, 0), (V{"leave 3"}));
  EXPECT_EQ(ScreenTable.current, 5);
  // Onward to the congratulation screen, then the title clears the saved one.
  EXPECT_EQ(Switch(6, 0), (V{"leave 5", "enter 6"}));
  EXPECT_EQ(Switch(0, 0), (V{"leave 6", "enter 0"}));
  EXPECT_EQ(ScreenTable.saved, kNoSavedScreen);
}

TEST_F(SwitchScreenTest, SwitchToTitleForgetsTheSavedScreen) {
  Switch(3, 0);
  Switch(8, 1);
  EXPECT_EQ(ScreenTable.saved, 3);
  EXPECT_EQ(Switch(0, 1), (V{"enter 0"}));
  EXPECT_EQ(ScreenTable.saved, kNoSavedScreen);  // not even a push remembers
  EXPECT_EQ(Switch(0, 0), (V{"leave 0", "enter 0"}));
  EXPECT_EQ(ScreenTable.saved, kNoSavedScreen);
}

TEST_F(SwitchScreenTest, QuitDuringPlaySkipsTheGolfLeave) {
  Switch(3, 0);
  EXPECT_EQ(Switch(9, 1), (V{"enter 9"}));
  EXPECT_EQ(ScreenTable.current, kScreenQuit);
}

TEST_F(SwitchScreenTest, EverySwitchSilencesChannelsZeroToTwo) {
  ScreenTable.stopChannel = StopChannel;
  EXPECT_EQ(Switch(3, 0), (V{"leave 0", "stop 0", "stop 1", "stop 2", "enter 3"}));
  EXPECT_EQ(Switch(7, 1), (V{"stop 0", "stop 1", "stop 2", "enter 7"}));
  EXPECT_EQ(Switch(kReturnScreen, 1), (V{"stop 0", "stop 1", "stop 2"}));
}

TEST_F(SwitchScreenTest, ReturnWithNothingSavedIsRefused) {
  Switch(3, 0);
  EXPECT_EQ(Switch(kReturnScreen, 1), V{});
  EXPECT_EQ(ScreenTable.current, 3);
  EXPECT_EQ(ScreenTable.saved, kNoSavedScreen);
  EXPECT_EQ(Switch(42, 0), V{});
  EXPECT_EQ(ScreenTable.current, 3);
}

}  // namespace
