// Key polling and FlushInput on the headless handheld: the script presses
// and lets go of the device's left key at given virtual times.
#include <gtest/gtest.h>

#include <cstring>

#include "game/services/keys.h"
#include "platform/ce/clock.h"
#include "platform/ce/gx/gx.h"
#include "tests/shell/support/shell_fixture.h"

namespace {

class KeysTest : public ShellFixture {
 protected:
  void StartKeys(const char* script) {
    Start(script);
    std::memset(UserInput.keyStates, 0, sizeof UserInput.keyStates);
    std::memset(UserInput.keyWasDown, 0, sizeof UserInput.keyWasDown);
    left_ = ce::GXGetDefaultKeys(ce::GX_NORMALKEYS).vkLeft;
    window_ = ce::CreateWindowExW(0, u"STATIC", u"", ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr,
                                  nullptr, nullptr);
  }

  // Lets the virtual time pass and takes in the input due by then.
  void At(ce::DWORD ms) {
    ce::host::AdvanceClock(ms - Now());
    ce::MSG msg;
    while (ce::PeekMessageW(&msg, nullptr, 0, 0, ce::PM_REMOVE)) ce::DispatchMessageW(&msg);
  }
  static ce::DWORD Now() { return ce::GetTickCount(); }
  uint8_t PollLeft() {
    PollKeys();
    return KeyState(left_);
  }

  int left_ = 0;
  ce::HWND window_ = nullptr;
};

TEST_F(KeysTest, PressHoldReleaseAcrossPolls) {
  StartKeys("at 100 key left down\nat 200 key left up\n");
  EXPECT_EQ(PollLeft(), kKeyUp);
  At(100);
  EXPECT_EQ(PollLeft(), kKeyPressed);
  EXPECT_EQ(PollLeft(), kKeyHeld);
  EXPECT_EQ(KeyState(left_ + 256), kKeyHeld);  // only the low 8 bits count
  At(200);
  EXPECT_EQ(PollLeft(), kKeyReleased);
  EXPECT_EQ(PollLeft(), kKeyUp);
  EXPECT_EQ(KeyState(255), kKeyUp);
}

TEST_F(KeysTest, FlushForgetsReleasesAndEmptiesTheQueue) {
  StartKeys("at 100 key left down\nat 200 key left up\n");
  At(100);
  EXPECT_EQ(PollLeft(), kKeyPressed);
  At(200);  // released, not yet polled
  ce::PostMessageW(window_, ce::WM_USER, 0, 0);
  ce::PostMessageW(window_, ce::WM_LBUTTONUP, 0, ce::MAKELPARAM(10, 10));
  FlushInput();
  for (uint8_t state : UserInput.keyStates) EXPECT_EQ(state, 0);
  ce::MSG msg;
  EXPECT_FALSE(ce::PeekMessageW(&msg, nullptr, 0, 0, ce::PM_NOREMOVE));
  EXPECT_EQ(PollLeft(), kKeyUp);  // the release before the flush is not seen
}

TEST_F(KeysTest, KeyHeldThroughAFlushReadsHeld) {
  StartKeys("at 100 key left down\n");
  At(100);
  EXPECT_EQ(PollLeft(), kKeyPressed);
  FlushInput();
  EXPECT_EQ(KeyState(left_), kKeyUp);
  EXPECT_EQ(PollLeft(), kKeyHeld);
}

TEST_F(KeysTest, QuitRequestSurvivesAFlush) {
  StartKeys("");
  ce::PostMessageW(window_, ce::WM_USER, 0, 0);
  ce::PostQuitMessage(3);
  FlushInput();
  ce::MSG msg;
  ASSERT_TRUE(ce::PeekMessageW(&msg, nullptr, 0, 0, ce::PM_REMOVE));
  EXPECT_EQ(msg.message, ce::WM_QUIT);
  EXPECT_EQ(msg.wParam, 3u);
}

}  // namespace
