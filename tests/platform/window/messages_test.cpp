// Window procedures, the queue, child windows and the stylus.
#include <gtest/gtest.h>
#include "platform/ce/clock.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/window/recorder.h"

using namespace ce;

using Messages = HeadlessTest;

namespace {
LRESULT Replacement(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_USER + 1) return 99;
  return DefWindowProcW(h, m, wp, lp);
}
}  // namespace

TEST_F(Messages, ProcedureUserDataAndReplacement) {
  Start();
  HWND top = MakeTop();
  ASSERT_TRUE(IsWindow(top));
  EXPECT_EQ(CountOf(WM_CREATE, top), 1);
  EXPECT_EQ(SendMessageW(top, WM_USER + 1, 0, 0), 0);
  SetWindowLongW(top, GWL_USERDATA, 1234);
  EXPECT_EQ(GetWindowLongW(top, GWL_USERDATA), 1234);
  LONG_PTR old = SetWindowLongW(top, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Replacement));
  EXPECT_EQ(old, reinterpret_cast<LONG_PTR>(RecordingProc));
  EXPECT_EQ(SendMessageW(top, WM_USER + 1, 0, 0), 99);
  SetWindowLongW(top, GWL_WNDPROC, old);
  // A second class of the same name is refused; class names ignore case.
  WNDCLASSW wc{};
  wc.lpfnWndProc = RecordingProc;
  wc.lpszClassName = u"RECORDER";
  EXPECT_EQ(RegisterClassW(&wc), 0);
  EXPECT_EQ(FindWindowW(u"recorder", nullptr), top);
  EXPECT_EQ(FindWindowW(u"recorder", u"Other"), nullptr);
}

TEST_F(Messages, QueueOrderRemovalAndQuit) {
  Start();
  HWND top = MakeTop();
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);  // first paint
  PostMessageW(top, WM_USER + 1, 1, 0);
  PostMessageW(top, WM_USER + 2, 2, 0);
  PostQuitMessage(5);
  ASSERT_TRUE(PeekMessageW(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, WM_USER + 1);
  ASSERT_TRUE(PeekMessageW(&m, nullptr, WM_USER + 2, WM_USER + 2, PM_REMOVE));
  EXPECT_EQ(m.message, WM_USER + 2);
  ASSERT_TRUE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_USER + 1);
  // The quit message comes after every posted message, once.
  EXPECT_FALSE(GetMessageW(&m, nullptr, 0, 0));
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 5u);
  EXPECT_FALSE(PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(Messages, DestroyReachesChildrenAndPostsQuitThroughTheProcedure) {
  Start();
  HWND top = MakeTop();
  HWND child = CreateWindowExW(0, u"Recorder", u"c", WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, top,
                               reinterpret_cast<HMENU>(7), nullptr, nullptr);
  ASSERT_TRUE(child);
  EXPECT_EQ(GetParent(child), top);
  EXPECT_EQ(GetDlgItem(top, 7), child);
  PostMessageW(child, WM_USER, 0, 0);
  DestroyWindow(top);
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_EQ(CountOf(WM_DESTROY, top), 1);
  EXPECT_EQ(CountOf(WM_DESTROY, child), 1);
  // Messages posted to the dead child are gone; the quit message remains.
  EXPECT_EQ(RunLoop(), 7);
  EXPECT_EQ(CountOf(WM_USER), 0);
}

TEST_F(Messages, StylusGoesToTheWindowUnderItOrToTheCapture) {
  Start(
      "at 10 down 30 40\n"  // inside the child at (20, 20)
      "at 20 move 200 300\n"
      "at 30 up 200 300\n"
      "at 40 down 200 300\n"  // the top window itself
      "at 50 up 200 300\n");
  HWND top = MakeTop();
  HWND child =
      CreateWindowExW(0, u"Recorder", u"c", WS_CHILD | WS_VISIBLE, 20, 20, 60, 60, top, nullptr, nullptr, nullptr);
  struct Capture {
    static LRESULT Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
      if (m == WM_LBUTTONDOWN) SetCapture(h);
      if (m == WM_LBUTTONUP) ReleaseCapture();
      return RecordingProc(h, m, wp, lp);
    }
  };
  SetWindowLongW(child, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(Capture::Proc));
  MSG m;
  while (GetTickCount() < 60 && GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
  std::vector<Seen> stylus;
  for (auto& s : Log())
    if (s.msg >= WM_MOUSEMOVE && s.msg <= WM_LBUTTONUP) stylus.push_back(s);
  ASSERT_EQ(stylus.size(), 5u);
  EXPECT_EQ(stylus[0].hwnd, child);
  EXPECT_EQ(stylus[0].lp, MAKELPARAM(10, 20));
  // Captured: the move and the release outside still reach the child.
  EXPECT_EQ(stylus[1].hwnd, child);
  EXPECT_EQ(stylus[1].msg, WM_MOUSEMOVE);
  EXPECT_EQ(stylus[2].hwnd, child);
  EXPECT_EQ(stylus[2].msg, WM_LBUTTONUP);
  EXPECT_EQ(stylus[2].lp, MAKELPARAM(180, 280));
  EXPECT_EQ(stylus[3].hwnd, top);
  EXPECT_EQ(stylus[4].hwnd, top);
  POINT p;
  GetCursorPos(&p);
  EXPECT_EQ(p.x, 200);
  EXPECT_EQ(p.y, 300);
}

TEST_F(Messages, DisabledAndHiddenWindowsGetNoStylus) {
  Start("at 10 down 30 30\nat 20 up 30 30\nat 30 down 100 100\nat 40 up 100 100\n");
  HWND top = MakeTop();
  HWND hidden = CreateWindowExW(0, u"Recorder", u"", WS_CHILD, 0, 0, 240, 320, top, nullptr, nullptr, nullptr);
  HWND off = CreateWindowExW(0, u"Recorder", u"", WS_CHILD | WS_VISIBLE | WS_DISABLED, 90, 90, 20, 20, top, nullptr,
                             nullptr, nullptr);
  MSG m;
  while (GetTickCount() < 50 && GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
  EXPECT_EQ(CountOf(WM_LBUTTONDOWN, hidden), 0);
  EXPECT_EQ(CountOf(WM_LBUTTONDOWN, top), 1);  // through the hidden child
  EXPECT_EQ(CountOf(WM_LBUTTONDOWN, off), 0);  // the disabled one swallows it
}

TEST_F(Messages, KeysReachTheFocusAndTheAsyncState) {
  Start("at 10 key left down\nat 20 key a down\nat 30 key left up\n");
  HWND top = MakeTop();
  MSG m;
  while (GetTickCount() < 15 && GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
  EXPECT_EQ(uint16_t(GetAsyncKeyState(VK_LEFT)), 0xFFFF);
  while (GetTickCount() < 35 && GetMessageW(&m, nullptr, 0, 0)) DispatchMessageW(&m);
  EXPECT_EQ(GetAsyncKeyState(VK_LEFT), 0);
  EXPECT_EQ(uint16_t(GetAsyncKeyState(VK_APP1)), 0xFFFF);
  EXPECT_EQ(CountOf(WM_KEYDOWN, top), 2);
  EXPECT_EQ(CountOf(WM_KEYUP, top), 1);
}

namespace {
// The headless backend, except that waiting for input is recorded, as a
// real window would sleep there.
host::Backend g_waiting;
std::vector<DWORD> g_idleWaits;
void RecordIdleWait(DWORD ms) { g_idleWaits.push_back(ms); }
}  // namespace

TEST_F(Messages, WaitMessageSleepsUntilTheNextTimerAndLeavesTheHeadlessClockAlone) {
  Start();
  g_waiting = *host::Current();
  g_waiting.idleWait = RecordIdleWait;
  HWND top = MakeTop();
  // The headless backend's own wait moves nothing: its clock steps in idle().
  const DWORD before = host::Current()->now();
  WaitMessage();
  EXPECT_EQ(host::Current()->now(), before);
  // With no timer the wait has no bound; a timer bounds it by its due time.
  host::StartWith(&g_waiting);
  top = MakeTop();
  g_idleWaits.clear();
  WaitMessage();
  ASSERT_EQ(g_idleWaits.size(), 1u);
  EXPECT_EQ(g_idleWaits[0], host::kWaitForever);
  SetTimer(top, 1, 250, nullptr);
  WaitMessage();
  ASSERT_EQ(g_idleWaits.size(), 2u);
  EXPECT_LE(g_idleWaits[1], 250u);
  EXPECT_GE(g_idleWaits[1], 240u);
}
