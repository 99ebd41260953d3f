// The virtual clock: timers, waiting, spinning, and the end of a script.
#include "platform/ce/clock.h"
#include <gtest/gtest.h>
#include "platform/ce/gx/gx.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/window/recorder.h"

using namespace ce;

using VirtualClock = HeadlessTest;

TEST_F(VirtualClock, TimersFireAtTheirTimesWhileTheProgramWaits) {
  Start("at 1000 quit\n");
  HWND top = MakeTop();
  ASSERT_EQ(SetTimer(top, 3, 100, nullptr), 3u);
  std::vector<DWORD> at;
  MSG m;
  while (GetMessageW(&m, nullptr, 0, 0)) {
    if (m.message == WM_TIMER) {
      EXPECT_EQ(m.wParam, 3u);
      at.push_back(m.time);
      if (at.size() == 4) KillTimer(top, 3);
    }
    DispatchMessageW(&m);
  }
  EXPECT_EQ(at, (std::vector<DWORD>{100, 200, 300, 400}));
  // The quit event closes the window as the user would: WM_CLOSE, then the
  // window's WM_DESTROY posts the quit message.
  EXPECT_EQ(CountOf(WM_CLOSE, top), 1);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_GE(GetTickCount(), 1000u);
}

TEST_F(VirtualClock, SpinningAndPollingMoveTheClock) {
  Start();
  DWORD t0 = GetTickCount();
  EXPECT_EQ(GetTickCount(), t0 + 1);  // a second reading in a row is a spin
  DWORD start = GetTickCount();
  while (GetTickCount() - start < 32) {
  }
  MSG m;
  DWORD before = GetTickCount();
  for (int i = 0; i < 10; ++i) PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE);
  EXPECT_GE(GetTickCount() - before, 10u);
  DWORD s = GetTickCount();
  Sleep(250);
  EXPECT_EQ(GetTickCount(), s + 250);
  host::AdvanceClock(5);
  EXPECT_EQ(GetTickCount(), s + 255);
  // Polling keys inside the spin does not stop the clock.
  DWORD p = GetTickCount();
  while (GetTickCount() < p + 20) GetAsyncKeyState(VK_LEFT);
}

TEST_F(VirtualClock, APresentEndsASpinSoThePacedTickIsExact) {
  Start();
  HWND top = MakeTop();
  UpdateWindow(top);
  ASSERT_EQ(GXOpenDisplay(top, GX_FULLSCREEN), 1);
  DWORD last = GetTickCount();
  host::AdvanceClock(5);  // a frame drawn in 5 ms
  while (GetTickCount() - last < 32) {
  }
  GXBeginDraw();
  GXEndDraw();
  EXPECT_EQ(GetTickCount(), last + 32);
  GXCloseDisplay();
}

TEST_F(VirtualClock, APollingProgramIsClosedAfterTheScriptEnds) {
  Start("at 100 key left down\nat 150 key left up\n");
  HWND top = MakeTop();
  MSG m;
  int frames = 0;
  for (;;) {
    if (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) break;
      DispatchMessageW(&m);
    } else {
      ++frames;
    }
  }
  EXPECT_EQ(CountOf(WM_DESTROY, top), 1);
  EXPECT_GT(frames, 150);
  EXPECT_GE(GetTickCount(), 150u + 1000u);
}

TEST_F(VirtualClock, AProgramIgnoringCloseStillGetsTheQuitMessage) {
  Start("at 10 quit\n");
  struct Stubborn {
    static LRESULT Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
      if (m == WM_CLOSE) return 0;  // refuses to close
      return DefWindowProcW(h, m, wp, lp);
    }
  };
  WNDCLASSW wc{};
  wc.lpfnWndProc = Stubborn::Proc;
  wc.lpszClassName = u"Stubborn";
  RegisterClassW(&wc);
  CreateWindowExW(0, u"Stubborn", u"", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(RunLoop(), 0);
}
