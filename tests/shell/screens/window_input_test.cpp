// Stylus messages reach the current screen's input operation through the
// standard window procedure.
#include <gtest/gtest.h>

#include <vector>

#include "game/app/screen_lists.h"
#include "game/services/screen_table.h"
#include "game/services/window_procs.h"

namespace {

// Holds one forwarded input call; the defaulted comparison lets whole call lists be compared at
// once.
struct Call {
  int x, y, fromWindow;
  ce::UINT message;
  bool operator==(const Call&) const = default;
};
std::vector<Call> Forwarded;
// The swing hook returns this value; each test sets it as it needs.
int SwingState = 0;

void Input(StylusPos point, int32_t fromWindow, ce::UINT message) {
  Forwarded.push_back({point.x, point.y, fromWindow, message});
}
int Swing() { return SwingState; }

class WindowInputTest : public ::testing::Test {
 protected:
  // Only the golf screen gets an input operation, and the other entries stay zero. The switch
  // makes golf the current screen, so StandardWndProc forwards stylus messages to Input.
  void SetUp() override {
    ops_[kScreenGolf].input = Input;
    ScreenListSource = {ops_, GameScreenLists().wndProcs};
    FillScreenTable(ScreenListSource);
    SwitchScreen(kScreenGolf, kSwitchPlain);
    WindowHooks.swingInputState = Swing;
    Forwarded.clear();
  }
  void TearDown() override {
    WindowHooks.swingInputState = nullptr;
    ScreenListSource = GameScreenLists();
  }
  // Sends with no window and a wParam of 0; MAKELPARAM packs the point into lParam.
  static void Send(ce::UINT message, int x, int y) { StandardWndProc(nullptr, message, 0, ce::MAKELPARAM(x, y)); }
  ScreenOps ops_[kScreenCount] = {};
};

TEST_F(WindowInputTest, DownAndUpCarryThePoint) {
  Send(ce::WM_LBUTTONDOWN, 30, 290);
  Send(ce::WM_LBUTTONUP, -4, 300);  // dragged off the left edge
  EXPECT_EQ(Forwarded, (std::vector<Call>{{30, 290, 1, ce::WM_LBUTTONDOWN}, {-4, 300, 1, ce::WM_LBUTTONUP}}));
  // The last point, negative x included, is also kept in UserInput.stylus.
  EXPECT_EQ(UserInput.stylus.x, -4);
}

// While the swing state is 2, the release is dropped and only the press goes through. Once the
// state is 1, the next release is forwarded.
TEST_F(WindowInputTest, ReleaseIsHeldBackWhileTheSwingStateIsTwo) {
  SwingState = 2;
  Send(ce::WM_LBUTTONDOWN, 10, 10);
  Send(ce::WM_LBUTTONUP, 20, 20);
  SwingState = 1;
  Send(ce::WM_LBUTTONUP, 30, 30);
  EXPECT_EQ(Forwarded, (std::vector<Call>{{10, 10, 1, ce::WM_LBUTTONDOWN}, {30, 30, 1, ce::WM_LBUTTONUP}}));
}

}  // namespace
