// The whole shell in this process on the headless handheld: one copy only,
// the main loop's two ways to end, and screens without frames.
#include "game/app/screen_lists.h"
#include "tests/shell/support/shell_fixture.h"

#include "game/app/startup.h"
#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/error_report.h"
#include "game/services/media_hooks.h"
#include "game/services/window_procs.h"

namespace {

using Lines = std::vector<std::string>;

int Frames[kScreenCount];

template <int N>
void CountFrame() {
  ++Frames[N];
}

void QuitAfterThreeFrames() {
  if (++Frames[0] == 3) ce::PostQuitMessage(0);
}

void TimerBackFromPause(ce::HWND window, ce::UINT, ce::UINT_PTR id, ce::DWORD) {
  ce::KillTimer(window, id);
  ce::PostMessageW(window, ce::WM_LBUTTONUP, 0, ce::MAKELPARAM(5, 5));
}

// First frame: pause over the title, coming back on a timer; second frame: quit.
void PauseThenQuit() {
  if (++Frames[0] == 1) {
    SwitchScreen(kScreenPause, kSwitchPush);
    ce::SetTimer(App.mainWindow, 1, 100, TimerBackFromPause);
  } else {
    SwitchScreen(kScreenQuit, kSwitchPlain);
  }
}

// Every frame reports a hole that cannot be loaded, as the golf screen does.
void HoleFailsToLoad() {
  ++Frames[0];
  ShowExceptionBox(u"Can't Load Hole [3]");
  if (Frames[0] == 5) SwitchScreen(kScreenQuit, kSwitchPlain);
}

class StartupTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
  }
  void Plug(void (*titleFrame)()) {
    for (auto& op : ops_) op = {nullptr, nullptr, nullptr, nullptr};
    ops_[0].frame = titleFrame;
    ops_[kScreenPause].frame = CountFrame<kScreenPause>;
    ops_[kScreenDialog].frame = CountFrame<kScreenDialog>;
    ScreenListSource = {ops_, GameScreenLists().wndProcs};
    for (int& f : Frames) f = 0;
  }
  // What the shutdown steps would have released, after a run ended by
  // the quit message.
  void ReleaseAfterQuit() {
    EXPECT_NE(Display.backBuffer, nullptr);  // still held: nothing was released
    EXPECT_EQ(TraceLines("shell shutdown"), Lines{});
    FreeDisplayBuffers(&Display);
    CloseGameDisplay();
    ReleaseGdiSurface();
    ReleaseShellFonts();
    FreeSoundBlock();
  }
  ScreenOps ops_[kScreenCount];
};

TEST_F(StartupTest, SecondStartBringsTheFirstForwardAndEnds) {
  ce::WNDCLASSW wc{};
  wc.lpfnWndProc = ce::DefWindowProcW;
  wc.lpszClassName = kMainClassName;
  ASSERT_NE(ce::RegisterClassW(&wc), 0);
  ce::HWND first =
      ce::CreateWindowExW(0, kMainClassName, u"", ce::WS_POPUP, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(first, nullptr);
  ce::HWND other = ce::CreateWindowExW(0, u"STATIC", u"", ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, 10, 10, nullptr, nullptr,
                                       nullptr, nullptr);
  ce::SetForegroundWindow(other);

  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, ce::SW_SHOWNORMAL), 0);
  EXPECT_EQ(ce::GetForegroundWindow(), first);
  EXPECT_EQ(TraceLines("screen"), Lines{});  // no screen was ever shown
}

TEST_F(StartupTest, QuitMessageEndsWithoutTheShutdownSteps) {
  Plug(QuitAfterThreeFrames);
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, ce::SW_SHOWNORMAL), 0);
  EXPECT_EQ(Frames[0], 3);
  ReleaseAfterQuit();
}

TEST_F(StartupTest, PauseRunsNoFramesAndQuitScreenShutsDown) {
  Plug(PauseThenQuit);
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, ce::SW_SHOWNORMAL), 0);
  EXPECT_EQ(Frames[0], 2);
  EXPECT_EQ(Frames[kScreenPause], 0);
  EXPECT_EQ(TraceLines("screen"),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 7 mode 1", "screen 7 -> 0 mode 1", "screen 0 -> 9 mode 0"}));
  EXPECT_EQ(TraceLines("shell shutdown").size(), 1u);
  EXPECT_EQ(Display.backBuffer, nullptr);
  EXPECT_EQ(Display.savedScreen, nullptr);
}

TEST_F(StartupTest, AbortInTheExceptionBoxEndsWithoutTheShutdownSteps) {
  Start("at 0 answer retry\nat 0 answer abort\n");
  Plug(HoleFailsToLoad);
  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, ce::SW_SHOWNORMAL), 0);
  EXPECT_EQ(Frames[0], 2);  // retry came back, abort ended the loop
  EXPECT_EQ(TraceLines("msgbox"), (Lines{"msgbox \"Exception Error\" \"Can't Load Hole [3]\" -> retry",
                                         "msgbox \"Exception Error\" \"Can't Load Hole [3]\" -> abort"}));
  ReleaseAfterQuit();
}

}  // namespace
