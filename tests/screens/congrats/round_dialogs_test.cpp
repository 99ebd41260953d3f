// The end-of-round picture dialogs: the names with their late button, the
// picture that closes itself; both give way when the program is closed.
#include <gtest/gtest.h>

#include <vector>

#include "game/screens/congrats/round_dialogs.h"
#include "platform/ce/gdi/screen.h"
#include "platform/headless/headless.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/window/recorder.h"

namespace {

using RoundDialogs = HeadlessTest;

const ce::WCHAR* const kNames[] = {u"Ann", u"Bob", u"Cid", u"Dee", u"Eve"};

// White pixels of the screen as last composed, in a band of rows.
int WhiteIn(int top, int bottom) {
  std::vector<uint16_t> shown(ce::screen::kPixels);
  ce::screen::Compose(shown.data());
  int white = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < 240; ++x) white += shown[y * 240 + x] == 0xFFFF;
  return white;
}

int WhiteNames = 0;
ce::HWND Owner = nullptr;

void CountNamesOnTimer(ce::HWND window, ce::UINT, ce::UINT_PTR id, ce::DWORD) {
  ce::KillTimer(window, id);
  WhiteNames = WhiteIn(50, 200);
}

TEST_F(RoundDialogs, TheNamesStayUntilTheButtonThatComesLaterIsPressed) {
  // The first press falls where the button will be, before it is shown.
  Start("at 500 down 60 300\nat 550 up 60 300\nat 2000 down 60 300\nat 2050 up 60 300\n");
  Owner = MakeTop();
  ce::SetTimer(Owner, 7, 300, CountNamesOnTimer);
  EXPECT_TRUE(ShowNamesDialog(Owner, kNames, 5, nullptr));
  EXPECT_GE(ce::headless::VirtualNow(), 2050u);
  EXPECT_GT(WhiteNames, 50);  // the names, white on black
  EXPECT_NE(Trace().find("names dialog closed: 4 names\n"), std::string::npos) << Trace();
  EXPECT_TRUE(ce::IsWindowEnabled(Owner));
}

TEST_F(RoundDialogs, ThePictureClosesAfterThreeSecondsOrAtAPress) {
  Start("at 4000 down 10 10\nat 4050 up 10 10\n");
  Owner = MakeTop();
  ShowPictureDialog(Owner, nullptr);
  EXPECT_GE(ce::headless::VirtualNow(), 3000u);
  EXPECT_LT(ce::headless::VirtualNow(), 3200u);
  ShowPictureDialog(Owner, nullptr);
  EXPECT_GE(ce::headless::VirtualNow(), 4000u);
  EXPECT_LT(ce::headless::VirtualNow(), 4100u);
}

TEST_F(RoundDialogs, ClosingTheWindowEndsTheDialogShown) {
  Start("at 100 quit\n");
  Owner = MakeTop();
  EXPECT_FALSE(ShowNamesDialog(Owner, kNames, 2, nullptr));
  EXPECT_LT(ce::headless::VirtualNow(), 1000u);
  EXPECT_NE(Trace().find("names dialog closed: 2 names, cancelled"), std::string::npos) << Trace();
}

TEST_F(RoundDialogs, ClosingTheWindowEndsThePicture) {
  Start("at 100 quit\n");
  Owner = MakeTop();
  ShowPictureDialog(Owner, nullptr);
  EXPECT_LT(ce::headless::VirtualNow(), 1000u);
  EXPECT_NE(Trace().find("picture dialog closed, cancelled"), std::string::npos) << Trace();
}

}  // namespace
