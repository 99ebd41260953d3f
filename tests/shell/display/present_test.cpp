// The present copies the back buffer upright whatever the panel's pitches.
#include <gtest/gtest.h>

#include <vector>

#include "game/services/display.h"
#include "game/services/present.h"
#include "platform/ce/gdi/screen.h"
#include "tests/shell/support/shell_fixture.h"

namespace {

std::vector<uint16_t> Pattern() {
  std::vector<uint16_t> pixels(kScreenWidth * kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) pixels[y * kScreenWidth + x] = static_cast<uint16_t>(x * 263 + y * 7 + 1);
  return pixels;
}

// A landscape panel (320 columns, 240 lines) mounted turned: portrait x runs
// down the panel's lines, portrait y runs right to left along a line.
TEST(CopyPortrait, RotatedPitchesLandEveryPixelUpright) {
  constexpr int kPanelColumns = 320;
  std::vector<uint16_t> panel(kPanelColumns * 240, 0);
  std::vector<uint16_t> source = Pattern();
  // Portrait (0, 0) is the top right of the panel.
  auto* origin = reinterpret_cast<uint8_t*>(&panel[kPanelColumns - 1]);
  CopyPortrait(origin, kPanelColumns * 2, -2, source.data());
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      ASSERT_EQ(panel[x * kPanelColumns + (kPanelColumns - 1 - y)], source[y * kScreenWidth + x])
          << "x " << x << " y " << y;
}

TEST(CopyPortrait, OddLinePitchHasItsLowBitCleared) {
  std::vector<uint16_t> frame(kScreenWidth * kScreenHeight, 0);
  std::vector<uint16_t> source = Pattern();
  CopyPortrait(reinterpret_cast<uint8_t*>(frame.data()), 2, 481, source.data());
  EXPECT_EQ(frame, source);
}

// An upright panel smaller than the picture: each of its lines gets the left
// part of a picture row, and nothing is written past its last line.
TEST(CopyPortrait, UprightPanelSmallerThanThePictureGetsItsTopLeftPart) {
  constexpr int kColumns = 200, kRows = 300, kGuard = 64;
  std::vector<uint16_t> frame(kColumns * kRows + kGuard, 0xBEEF);
  std::vector<uint16_t> source = Pattern();
  CopyPortrait(reinterpret_cast<uint8_t*>(frame.data()), 2, kColumns * 2, source.data(), kColumns, kRows);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      ASSERT_EQ(frame[y * kColumns + x], source[y * kScreenWidth + x]) << "x " << x << " y " << y;
  for (int i = 0; i < kGuard; ++i) EXPECT_EQ(frame[kColumns * kRows + i], 0xBEEF);
}

class PresentTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    ce::gx::SetPanel(ce::gx::Panel::Rotated);
    Start();
    window_ = ce::CreateWindowExW(0, u"STATIC", u"", ce::WS_POPUP | ce::WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr,
                                  nullptr, nullptr);
    OpenGameDisplay(window_);
    ReadDisplayProperties(&Display, ce::GX_NORMALKEYS);
  }
  void TearDown() override {
    FreeDisplayBuffers(&Display);
    CloseGameDisplay();
    ce::gx::SetPanel(ce::gx::Panel::Portrait);
    ShellFixture::TearDown();
  }
  ce::HWND window_ = nullptr;
};

TEST_F(PresentTest, RotatedPanelShowsTheBackBufferUpright) {
  ASSERT_NE(Display.cbxPitch, 2);  // the panel really is turned
  ASSERT_NE(AllocBackBuffer(&Display), nullptr);
  std::vector<uint16_t> source = Pattern();
  std::copy(source.begin(), source.end(), Display.backBuffer);
  ce::SHFullScreen(window_, ce::SHFS_HIDETASKBAR | ce::SHFS_HIDESIPBUTTON | ce::SHFS_HIDESTARTICON);
  EXPECT_NE(PresentBackBuffer(), 0);

  std::vector<uint16_t> shown(ce::screen::kPixels);
  ce::screen::Compose(shown.data());
  EXPECT_EQ(shown, source);
}

TEST_F(PresentTest, SuspendedDisplaySkipsTheFrame) {
  ASSERT_NE(AllocBackBuffer(&Display), nullptr);
  ce::GXSuspend();
  EXPECT_EQ(PresentBackBuffer(), 0);
  ce::GXResume();
}

}  // namespace
