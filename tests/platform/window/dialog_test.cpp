// The modal dialog loop, message boxes answered by the script, and the
// title trace.
#include <gtest/gtest.h>
#include "platform/ce/msgbox.h"
#include "platform/headless/headless.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/window/recorder.h"

using namespace ce;

using Modal = HeadlessTest;

namespace {
// The owner of the dialogs below; TimedDialog reads it from inside the modal loop.
HWND g_owner;
bool g_ownerDisabledInside;

// Ends its dialog with 42 when its timer fires, the timer's period in milliseconds being the
// dialog's lParam, or with IDCANCEL on a cancel command.
INT_PTR TimedDialog(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_INITDIALOG:
      CreateWindowExW(0, u"EDIT", u"", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 100, 18, h,
                      reinterpret_cast<HMENU>(100), nullptr, nullptr);
      SetTimer(h, 1, LONG(lp), nullptr);
      return TRUE;
    case WM_TIMER:
      // Read here, inside the modal loop, because once the dialog returns the owner is enabled
      // again.
      g_ownerDisabledInside = !IsWindowEnabled(g_owner);
      EndDialog(h, 42);
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wp) == IDCANCEL) EndDialog(h, IDCANCEL);
      return TRUE;
  }
  return FALSE;
}
}  // namespace

TEST_F(Modal, DialogRunsUntilEndDialogWithItsOwnerDisabled) {
  Start("at 10 text Ann\n");
  g_owner = MakeTop();
  DLGTEMPLATE_CE t{u"Options", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320};
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, g_owner, TimedDialog, 500), 42);
  EXPECT_TRUE(g_ownerDisabledInside);
  EXPECT_TRUE(IsWindowEnabled(g_owner));
  EXPECT_EQ(GetActiveWindow(), g_owner);
}

TEST_F(Modal, ClosingTheProgramDuringADialogCancelsIt) {
  Start("at 10 quit\n");
  g_owner = MakeTop();
  DLGTEMPLATE_CE t{nullptr, WS_POPUP, 0, 0, 240, 320};
  // The 100000 ms timer cannot fire before the quit at 10, so 42 cannot come back.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, g_owner, TimedDialog, 100000), IDCANCEL);
}

TEST_F(Modal, MessageBoxesTakeScriptedAnswersThenTheFirstButton) {
  Start("at 0 answer retry\nat 0 answer yes\nat 50 answer no\n");
  HWND top = MakeTop();
  struct Case {
    UINT type;
    int want;
  };
  // Answers are used in order; one the box lacks gives its first button.
  const Case cases[] = {
      {MB_ABORTRETRYIGNORE, IDRETRY},
      {MB_OK, IDOK},
      {MB_ABORTRETRYIGNORE, IDABORT},
      {MB_YESNO, IDYES},
  };
  // Traced with the script: retry is due and fits; yes is due but MB_OK lacks it, so OK; no answer
  // is due before 50, so abort and yes are the first buttons.
  for (auto& c : cases) EXPECT_EQ(MessageBoxW(top, u"Load failed", u"Exception Error", c.type), c.want);
  // Moves the clock past 50, so the scripted no becomes due for the next box.
  host::AdvanceClock(100);
  EXPECT_EQ(MessageBoxW(top, u"Sure?", u"Quit", MB_YESNO), IDNO);
  std::string trace = Trace();
  EXPECT_NE(trace.find("msgbox \"Exception Error\" \"Load failed\" -> retry"), std::string::npos) << trace;
  EXPECT_NE(trace.find("msgbox \"Quit\" \"Sure?\" -> no"), std::string::npos) << trace;
}

TEST_F(Modal, TitleChangesAreTraced) {
  Start();
  HWND top = MakeTop();
  SetWindowTextW(top, u"Teeline2-Bob's Turn");
  WCHAR buf[64];
  GetWindowTextW(top, buf, 64);
  EXPECT_EQ(std::u16string(buf), u"Teeline2-Bob's Turn");
  EXPECT_NE(Trace().find("title \"Teeline2-Bob's Turn\""), std::string::npos) << Trace();
}

namespace {
// Check states OptionsDialog saves on Apply or Cancel, read after the dialog returns.
UINT g_sound, g_help;

// Builds Sound (1067, checked at start), Swing Help (1069, unchecked), Apply and Cancel; either
// button saves both check states and ends the dialog with its own id.
INT_PTR OptionsDialog(HWND h, UINT m, WPARAM wp, LPARAM) {
  auto make = [h](const char16_t* cls, const char16_t* text, DWORD style, int x, int y, int cx, int cy, int id) {
    CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, h, reinterpret_cast<HMENU>(intptr_t(id)),
                    nullptr, nullptr);
  };
  switch (m) {
    case WM_INITDIALOG: {
      // Sized full screen, the dialog sits 26 pixels down, below the task bar, whatever the
      // template's position, as the test's script assumes.
      SHINITDLGINFO info{SHIDIM_FLAGS, h, SHIDIF_SIZEDLGFULLSCREEN};
      SHInitDialog(&info);
      make(u"BUTTON", u"Sound", BS_AUTOCHECKBOX, 5, 6, 100, 14, 1067);
      make(u"BUTTON", u"Swing Help", BS_AUTOCHECKBOX, 5, 24, 100, 14, 1069);
      make(u"BUTTON", u"Apply", BS_DEFPUSHBUTTON, 60, 150, 60, 20, IDOK);
      make(u"BUTTON", u"Cancel", BS_PUSHBUTTON, 130, 150, 60, 20, IDCANCEL);
      CheckDlgButton(h, 1067, BST_CHECKED);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
        g_sound = IsDlgButtonChecked(h, 1067);
        g_help = IsDlgButtonChecked(h, 1069);
        EndDialog(h, LOWORD(wp));
      }
      return TRUE;
  }
  return FALSE;
}
}  // namespace

// Taking 26 from screen y: (10, 30) is in Swing Help (5..105, 24..38); Cancel (130..190, 150..170)
// is pressed at (140, 154) but released at (140, 224), off it, so nothing; (80, 160) is in Apply.
TEST_F(Modal, CheckBoxesAndButtonsOfAFullScreenDialog) {
  // The dialog sits below the task bar: its (5, 24) is the screen's (5, 50).
  Start(
      "at 10 down 10 56\nat 20 up 10 56\n"        // tick Swing Help
      "at 30 down 140 180\nat 35 move 140 250\n"  // press Cancel, slide off
      "at 40 up 140 250\n"
      "at 50 down 80 186\nat 60 up 80 186\n");  // Apply
  g_owner = MakeTop();
  DLGTEMPLATE_CE t{u"Options", WS_POPUP | WS_VISIBLE, 10, 10, 149, 174};
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, g_owner, OptionsDialog, 0), IDOK);
  EXPECT_EQ(g_sound, BST_CHECKED);
  EXPECT_EQ(g_help, BST_CHECKED);
}

TEST_F(Modal, EscapeCancelsADialog) {
  Start("at 10 key escape down\n");
  g_owner = MakeTop();
  DLGTEMPLATE_CE t{nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 240, 320};
  // Escape at 10 comes before any touch, so Swing Help keeps its unchecked starting state.
  EXPECT_EQ(DialogBoxIndirectParamW(nullptr, &t, g_owner, OptionsDialog, 0), IDCANCEL);
  EXPECT_EQ(g_help, BST_UNCHECKED);
}

namespace {
// The headless backend, except that message boxes are asked on the screen,
// as with a real window.
host::Backend g_asking;
// Zero for every box; with it the boxes in the test below are answered by the scripted keys.
int AskOnScreen(LPCWSTR, LPCWSTR, UINT) { return 0; }
}  // namespace

TEST_F(Modal, AMessageBoxOnTheScreenIsAnsweredWithTheKeys) {
  host::HeadlessOptions o;
  o.script = "at 10 key escape down\nat 20 key enter down\n";
  // A copy of the headless backend made from the options; StartWith is given its address, so the
  // copy lives at namespace scope.
  g_asking = *headless::Create(o, nullptr);
  g_asking.messageBoxAnswer = AskOnScreen;
  host::StartWith(&g_asking);
  HWND top = MakeTop();
  // Escape at 10 gives ignore on the first box and enter at 20 gives abort on the second; between
  // them the owner is enabled again.
  EXPECT_EQ(MessageBoxW(top, u"Load failed", u"Exception Error", MB_ABORTRETRYIGNORE), IDIGNORE);
  EXPECT_TRUE(IsWindowEnabled(top));
  EXPECT_EQ(MessageBoxW(top, u"Again", u"Exception Error", MB_ABORTRETRYIGNORE), IDABORT);
  EXPECT_EQ(GetActiveWindow(), top);
  std::string trace = Trace();
  EXPECT_NE(trace.find("\"Load failed\" -> ignore"), std::string::npos) << trace;
}
