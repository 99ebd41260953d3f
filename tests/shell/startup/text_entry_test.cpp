// Confirming a typed name, from the Enter key through the main loop and
// from a stylus release; and the turn title.
#include "game/app/screen_lists.h"
#include "tests/shell/support/shell_fixture.h"

#include <cstring>

#include "game/app/startup.h"
#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/text_entry.h"
#include "game/services/turn_title.h"
#include "game/services/window_procs.h"
#include "platform/ce/gdi/screen.h"
#include "platform/ce/gx/gx.h"
#include "platform/ce/text.h"

namespace {

// Frame counts calls of TypeAndConfirm; the other globals keep what the frames saw, so the test
// body can check them after WinMain has returned.
int Frame = 0;
std::u16string NameSeen;
bool ProcRestored = false;
bool BufferRestored = false;
uint16_t PaintedWhileTyping = 0;

// First frame: draws, begins typing and presses Enter in the edit. Second
// frame: notes what the confirmation left behind and quits.
void TypeAndConfirm() {
  // Filling with 0x5A bytes makes every 16-bit pixel 0x5A5A, the value PaintedWhileTyping and
  // BufferRestored look for later.
  if (++Frame == 1) {
    std::memset(Display.backBuffer, 0x5A, kScreenBytes);
    BeginTextEntry(u"");
    // The window now shows the screen through GDI.
    std::vector<uint16_t> shown(ce::screen::kPixels);
    ce::screen::Compose(shown.data());
    // Row 150, column 120 of the 240-wide screen is index 36120; it must still be 0x5A5A, the
    // buffer as it was when typing began.
    PaintedWhileTyping = shown[150 * 240 + 120];
    // Clearing after the snapshot lets the second frame tell whether confirming put the saved
    // picture back, since the 0x5A5A pixels can only return that way.
    std::memset(Display.backBuffer, 0, kScreenBytes);  // as if drawn over meanwhile
    ce::SetWindowTextW(NameEntry.edit, u"Zed");
    // Posted rather than sent, so the key goes through the main loop's message handling before the
    // second frame runs.
    ce::PostMessageW(NameEntry.edit, ce::WM_KEYDOWN, ce::VK_RETURN, 0);
    return;
  }
  NameSeen = NameEntry.text;
  // Confirming must give the main window back StandardWndProc; this reads the procedure it now
  // has.
  ProcRestored = ce::GetWindowLongW(App.mainWindow, ce::GWL_WNDPROC) == reinterpret_cast<ce::LONG_PTR>(StandardWndProc);
  // Index 0 and index 76799 are the first and last pixels of a 240 × 320 screen.
  BufferRestored = Display.backBuffer[0] == 0x5A5A && Display.backBuffer[76799] == 0x5A5A;
  SwitchScreen(kScreenQuit, kSwitchPlain);
}

class TextEntryTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Start();
  }
};

TEST_F(TextEntryTest, EnterInTheEditConfirmsThroughTheMainLoop) {
  // Every other screen op stays null, so only screen 0's frame runs, while the window procedures
  // are the game's own.
  ScreenOps ops[kScreenCount] = {};
  ops[0].frame = TypeAndConfirm;
  ScreenListSource = {ops, GameScreenLists().wndProcs};
  Frame = 0;
  // Clearing the name first means "Zed" can only come from the confirmed edit.
  std::memset(NameEntry.text, 0, sizeof NameEntry.text);

  EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, ce::SW_SHOWNORMAL), 0);
  EXPECT_EQ(NameSeen, u"Zed");
  EXPECT_TRUE(ProcRestored);
  EXPECT_TRUE(BufferRestored);
  EXPECT_EQ(PaintedWhileTyping, 0x5A5A);
}

TEST_F(TextEntryTest, EmptyEntryKeepsTheNameButRestoresTheScreen) {
  // Here the parts WinMain would set up are made one by one and no main loop runs; the stylus
  // release below reaches the window procedure directly through SendMessageW.
  ASSERT_NE(RegisterMainClass(nullptr, kMainClassName), 0);
  ASSERT_EQ(CreateMainWindow(nullptr, ce::SW_SHOWNORMAL), 1);
  ASSERT_NE(NameEntry.edit, nullptr);
  OpenGameDisplay(App.mainWindow);
  ReadDisplayProperties(&Display, ce::GX_NORMALKEYS);
  ASSERT_NE(AllocBackBuffer(&Display), nullptr);
  ASSERT_NE(AllocSavedScreen(&Display), nullptr);
  // "Ann" is the name before typing; confirming an empty edit must leave it as it is.
  ce::StrCopyW(NameEntry.text, kNameEntryChars, u"Ann");

  // 0x33 bytes give 0x3333 pixels, checked at index 12345 after confirming.
  std::memset(Display.backBuffer, 0x33, kScreenBytes);
  BeginTextEntry(u"Ann");
  EXPECT_EQ(ce::GXBeginDraw(), nullptr);  // the display is handed to GDI
  std::memset(Display.backBuffer, 0, kScreenBytes);
  ce::SetWindowTextW(NameEntry.edit, u"");
  // A stylus release anywhere confirms.
  ce::SendMessageW(App.mainWindow, ce::WM_LBUTTONUP, 0, ce::MAKELPARAM(200, 300));

  EXPECT_EQ(std::u16string(NameEntry.text), u"Ann");
  EXPECT_EQ(Display.backBuffer[12345], 0x3333);
  EXPECT_FALSE(ce::IsWindowVisible(NameEntry.edit));
  // The release's coordinates still reach UserInput, so the confirming tap also counts as ordinary
  // stylus input.
  EXPECT_EQ(UserInput.stylus.x, 200);
  EXPECT_EQ(UserInput.stylus.y, 300);
  void* frame = ce::GXBeginDraw();
  EXPECT_NE(frame, nullptr);  // resumed
  // Ending the draw only when one began keeps begin and end paired before the buffers are freed.
  if (frame != nullptr) ce::GXEndDraw();
  FreeDisplayBuffers(&Display);
  CloseGameDisplay();
}

TEST(TurnTitle, NameEndingInSTakesAnApostropheOnly) {
  struct Case {
    const char16_t* name;
    const char16_t* title;
  };
  const Case cases[] = {
      {u"Ann", u"Teeline2-Ann's Turn"},
      {u"Chris", u"Teeline2-Chris' Turn"},
      {u"JAMES", u"Teeline2-JAMES' Turn"},
      {u"", u""},
  };
  // The title is "Teeline2-" + name + "'s Turn", with only an apostrophe after a final s of either
  // case; an empty or null name gives an empty title.
  for (const Case& c : cases) EXPECT_EQ(TurnTitleText(c.name), c.title);
  EXPECT_EQ(TurnTitleText(nullptr), u"");
}

}  // namespace
