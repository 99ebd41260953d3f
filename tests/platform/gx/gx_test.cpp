// The direct display on the portrait and the rotated panel: a present
// routine that follows the pitches shows the picture upright.
#include "platform/ce/gx/gx.h"
#include <gtest/gtest.h>
#include <filesystem>
#include "platform/ce/gdi/screen.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/support/png_read.h"
#include "tests/platform/window/recorder.h"

using namespace ce;

namespace {
// Neighbouring pixels get different values, so a copy that is swapped or turned shows up; the sum
// wraps in uint16_t.
uint16_t Pattern(int x, int y) { return uint16_t(x * 7 + y * 131); }

// The game's portrait copy: each source row is written along the x pitch,
// rows advance by the y pitch with its lowest bit cleared.
int Present(const GXDisplayProperties& p, const uint16_t* src) {
  auto* line = static_cast<uint8_t*>(GXBeginDraw());
  if (!line) return 0;
  for (int y = 0; y < 320; ++y) {
    uint16_t* d = reinterpret_cast<uint16_t*>(line);
    for (int x = 0; x < 240; ++x) {
      *d = *src++;
      // cbxPitch is in bytes, and >> 1 makes it a step in pixels: 2 bytes is 1 pixel on the
      // portrait panel, 640 bytes is 320 pixels on the rotated one.
      d += p.cbxPitch >> 1;
    }
    // On the rotated panel the y pitch is -2, which ~1L leaves as -2, so each row starts two bytes
    // before the last; 480 is also unchanged.
    line += p.cbyPitch & ~1L;
  }
  // Returns GXEndDraw's result, or 0 above when no frame buffer was given.
  return GXEndDraw();
}

// Widens 5-6-5 to 8 bits per channel by repeating each channel's top bits in its low bits: red 31
// gives 248 | 7 = 255. The result has the 0xRRGGBB form that img.Pixel returns.
unsigned Rgb(uint16_t v) {
  unsigned r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
  return (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
}
}  // namespace

using Display = HeadlessTest;

TEST_F(Display, BothPanelsShowThePresentedPictureUpright) {
  struct Case {
    gx::Panel panel;
    long xPitch, yPitch;
    BOOL dram;
  };
  // Portrait: 2 bytes across and 480 down. Rotated: 640 bytes (320 pixels) across and -2 down, so
  // memory holds the picture turned and x moves along memory columns.
  const Case cases[] = {{gx::Panel::Portrait, 2, 480, FALSE}, {gx::Panel::Rotated, 640, -2, TRUE}};
  std::vector<uint16_t> back(240 * 320);
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 240; ++x) back[y * 240 + x] = Pattern(x, y);
  for (auto& c : cases) {
    SCOPED_TRACE(c.panel == gx::Panel::Rotated ? "rotated" : "portrait");
    std::string capture = root_ + "/capture";
    Start("", capture);
    gx::SetPanel(c.panel);
    HWND top = MakeTop();
    ASSERT_EQ(GXOpenDisplay(top, GX_FULLSCREEN), 1);
    ASSERT_EQ(GXOpenInput(), 1);
    GXDisplayProperties p = GXGetDisplayProperties();
    EXPECT_EQ(p.cxWidth, 240u);
    EXPECT_EQ(p.cyHeight, 320u);
    EXPECT_EQ(p.cbxPitch, c.xPitch);
    EXPECT_EQ(p.cbyPitch, c.yPitch);
    EXPECT_EQ(p.cBPP, 16);
    EXPECT_TRUE(p.ffFormat & kfDirect565);
    EXPECT_EQ(GXIsDisplayDRAMBuffer(), c.dram);
    ASSERT_EQ(Present(p, back.data()), 1);
    // Whatever the layout, the composed screen must equal the source picture pixel for pixel.
    EXPECT_TRUE(std::equal(back.begin(), back.end(), screen::Pixels()));
    // The present was captured as a picture file.
    PngImage img;
    ASSERT_TRUE(ReadPng(capture + "/frame-00000.png", &img));
    EXPECT_EQ(img.width, 240);
    EXPECT_EQ(img.Pixel(17, 301), Rgb(Pattern(17, 301)));
    // Presenting the same picture again writes no second file.
    ASSERT_EQ(Present(p, back.data()), 1);
    EXPECT_FALSE(std::filesystem::exists(capture + "/frame-00001.png"));
    // The shell bars are hidden for a full-screen game.
    SHFullScreen(top, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
    GXCloseInput();
    EXPECT_EQ(GXCloseDisplay(), 1);
    // The host is stopped before the next case's Start, and removing the capture folder means the
    // next case reads its own frame-00000.png.
    host::Stop();
    std::filesystem::remove_all(capture);
  }
}

TEST_F(Display, SuspendedDisplayGivesNoFrameBuffer) {
  Start();
  HWND top = MakeTop();
  EXPECT_EQ(GXBeginDraw(), nullptr);  // not open yet
  ASSERT_EQ(GXOpenDisplay(top, GX_FULLSCREEN), 1);
  GXSuspend();
  EXPECT_EQ(GXBeginDraw(), nullptr);
  EXPECT_EQ(GXEndDraw(), 0);
  GXResume();
  EXPECT_NE(GXBeginDraw(), nullptr);
  EXPECT_EQ(GXEndDraw(), 1);
  EXPECT_EQ(GXEndDraw(), 0);  // one end per begin
  GXCloseDisplay();
}

TEST_F(Display, DefaultKeysAreTheOnesTheBackendsSend) {
  // Called without Start; the default key list needs no running host.
  GXKeyList k = GXGetDefaultKeys(GX_NORMALKEYS);
  EXPECT_EQ(k.vkUp, VK_UP);
  EXPECT_EQ(k.vkDown, VK_DOWN);
  EXPECT_EQ(k.vkLeft, VK_LEFT);
  EXPECT_EQ(k.vkRight, VK_RIGHT);
  EXPECT_EQ(k.vkA, VK_APP1);
  EXPECT_EQ(k.vkB, VK_APP2);
  EXPECT_EQ(k.vkC, VK_APP3);
  EXPECT_EQ(k.vkStart, VK_RETURN);
}

TEST_F(Display, TaskBarShowsTheTitleWhileShown) {
  Start();
  HWND top = MakeTop();
  SetWindowTextW(top, u"Teeline2-Ann's Turn");
  static uint16_t picture[screen::kPixels];
  SHFullScreen(top, SHFS_SHOWTASKBAR | SHFS_HIDESIPBUTTON | SHFS_SHOWSTARTICON);
  screen::Compose(picture);
  int white = 0;
  // Counting white pixels in the bar's rows shows the title text was drawn.
  for (int y = 0; y < kTaskBarHeight; ++y)
    for (int x = 28; x < 240; ++x) white += picture[y * 240 + x] == 0xFFFF;
  EXPECT_GT(white, 20);  // the title's letters
  // The bar's last pixel is not black, so the bar reaches the right edge.
  EXPECT_NE(picture[(kTaskBarHeight - 1) * 240 + 239], 0);
  RECT work;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  // While shown, the bar takes the top kTaskBarHeight rows from the work area; once hidden, the
  // work area spans the full screen height.
  EXPECT_EQ(work.top, kTaskBarHeight);
  SHFullScreen(top, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(work.top, 0);
  EXPECT_EQ(work.bottom, GetSystemMetrics(SM_CYSCREEN));
  screen::Compose(picture);
  // With the bar hidden, a fresh compose matches the screen's current pixels exactly.
  EXPECT_TRUE(std::equal(picture, picture + screen::kPixels, screen::Pixels()));
}
