/*
 * Checks GdiTextStyle drawing on a 240 x 320, 16-bit DibSurface by measuring the bounding box of
 * every pixel that is not black. The fixture sets the target size and creates the text fonts at
 * scale 1.0 before each test, then destroys them afterwards. Each test selects a font with
 * SelectTextFont before drawing or measuring.
 */
#include "game/media/font/gdi_text_style.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/media/picture/dib_surface.h"

namespace {

// Canvas creates its surface in the constructor and releases it in the destructor, so each test
// gets a black canvas.
struct Canvas : DibSurface {
  Canvas() {
    InitSurface(this);
    EXPECT_EQ(CreateSurface(this, nullptr, 240, 320, 16), 1);
  }
  ~Canvas() { ReleaseSurface(this); }
  // The box of every pixel that is not black: left, top, right, bottom (exclusive).
  ce::RECT Inked() {
    // The box starts inverted so the first ink pixel sets all four sides; on a blank canvas right
    // stays 0.
    ce::RECT r{240, 320, 0, 0};
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 240; ++x)
        if (reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(bits) + y * stride)[x]) {
          r.left = std::min<ce::LONG>(r.left, x), r.top = std::min<ce::LONG>(r.top, y);
          r.right = std::max<ce::LONG>(r.right, x + 1), r.bottom = std::max<ce::LONG>(r.bottom, y + 1);
        }
    return r;
  }
};

class TextStyle : public testing::Test {
 protected:
  void SetUp() override {
    // Resetting the whole style keeps state such as measureOnly from carrying over between tests.
    style_ = GdiTextStyle{};
    style_.targetWidth = 240;
    style_.targetHeight = 320;
    CreateTextFonts(&style_, 1.0f);
  }
  void TearDown() override { DestroyTextFonts(&style_); }
  GdiTextStyle style_;
};

TEST_F(TextStyle, UprightTextIsCentredBelowThePoint) {
  Canvas c;
  SelectTextFont(&style_, false, true);
  DrawCentredText(&style_, c.dc, 120, 100, 0, 0, u"Birdie", ce::RGB(255, 255, 0), false);
  ce::RECT ink = c.Inked();
  EXPECT_GE(ink.top, 100);
  EXPECT_LT(ink.bottom, 100 + 40);
  // The horizontal centre may be off by up to 4 pixels from the point x of 120.
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 120, 4);
  EXPECT_GT(ink.right - ink.left, ink.bottom - ink.top);
}

TEST_F(TextStyle, RotatedTextRunsDownFromTheRightEdge) {
  Canvas c;
  SelectTextFont(&style_, true, false);
  // The ink must end within two pixels of 240 - 20, the right edge less 20, and be centred on y
  // 160.
  DrawCentredText(&style_, c.dc, 0, 0, -20, 160, u"Power", ce::RGB(255, 255, 255), true);
  ce::RECT ink = c.Inked();
  EXPECT_GT(ink.bottom - ink.top, ink.right - ink.left);  // taller than wide
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 160, 4);
  EXPECT_LE(ink.right, 240 - 20 + 2);
}

TEST_F(TextStyle, MeasureOnlyDrawsNothing) {
  Canvas c;
  SelectTextFont(&style_, false, false);
  // With measureOnly set, DrawTextArgs writes measured and shadowWidth but leaves the canvas
  // untouched, which Inked shows as right 0.
  style_.measureOnly = true;
  DrawTextArgs(&style_, c.dc, TextArgs{120, 50, u"Eagle", ce::RGB(255, 0, 0), true});
  EXPECT_EQ(c.Inked().right, 0);
  EXPECT_EQ(style_.measured.top, 50);
  EXPECT_GT(style_.measured.right - style_.measured.left, 20);
  EXPECT_EQ(style_.shadowWidth, 1);
}

}  // namespace
