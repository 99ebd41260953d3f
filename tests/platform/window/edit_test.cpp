// The single-line edit control typed into by a script.
#include <gtest/gtest.h>
#include "platform/ce/clock.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/window/recorder.h"

using namespace ce;

using EditControl = HeadlessTest;

TEST_F(EditControl, ScriptedTypingEditingAndText) {
  Start(
      "at 10 text Bobby\n"
      "at 20 key back down\n"  // Bobb
      "at 21 key back up\n"
      "at 30 key left down\n"  // caret before the last b
      "at 40 text é\n"         // Bobéb
      "at 50 key enter down\n");
  HWND top = MakeTop();
  // As the game makes it: visible with a border, no child bit, then hidden.
  HWND edit = CreateWindowExW(0, u"EDIT", u"", WS_VISIBLE | WS_BORDER, 0, 0, 100, 16, top, nullptr, nullptr, nullptr);
  ASSERT_TRUE(edit);
  ShowWindow(edit, SW_HIDE);
  EXPECT_FALSE(IsWindowVisible(edit));
  ShowWindow(edit, SW_SHOW);
  SetFocus(edit);
  MSG m;
  bool entered = false;
  while (!entered && GetMessageW(&m, nullptr, 0, 0)) {
    if (m.message == WM_KEYDOWN && m.hwnd == edit && m.wParam == VK_RETURN) entered = true;
    TranslateMessage(&m);
    DispatchMessageW(&m);
  }
  ASSERT_TRUE(entered);
  WCHAR buf[128];
  EXPECT_EQ(GetWindowTextW(edit, buf, 128), 5);
  EXPECT_EQ(std::u16string(buf), u"Bobéb");
  EXPECT_EQ(CountOf(WM_COMMAND, top), 1 + 5 + 1 + 1);  // set focus, five letters, backspace, é
  // A short buffer gets a cut, terminated text.
  EXPECT_EQ(GetWindowTextW(edit, buf, 3), 2);
  EXPECT_EQ(std::u16string(buf), u"Bo");
  SetWindowTextW(edit, u"");
  EXPECT_EQ(GetWindowTextW(edit, buf, 128), 0);
  EXPECT_EQ(GetWindowTextLengthW(edit), 0);
}
