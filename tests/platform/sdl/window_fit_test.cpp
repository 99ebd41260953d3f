// Where the picture sits in windows of several sizes, and which screen
// point the mouse is over: worked out by hand from the 240 x 320 screen.
#include <gtest/gtest.h>

#include "platform/sdl/window_fit.h"

namespace {

using ce::sdl::FitPicture;
using ce::sdl::Viewport;
using ce::sdl::WindowToScreen;

struct FitCase {
  int windowW, windowH;
  int scale, x, y;
};

TEST(WindowFit, ThePictureTakesTheLargestWholeScaleThatFitsCentredWithBars) {
  const FitCase cases[] = {
      {480, 640, 2, 0, 0},       // exactly twice
      {240, 320, 1, 0, 0},       // the smallest window
      {1920, 1080, 3, 600, 60},  // a wide full screen: 720 x 960, bars left and right
      {800, 1400, 3, 40, 220},   // a tall window: 720 x 960, bars all round
      {719, 1000, 2, 119, 180},  // one pixel short of scale 3
      {1000, 959, 2, 260, 159},
      {200, 300, 1, 0, 0},  // smaller than the screen: cut off, never scaled down
  };
  for (const FitCase& c : cases) {
    Viewport v = FitPicture(c.windowW, c.windowH);
    EXPECT_EQ(v.scale, c.scale) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(v.x, c.x) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(v.y, c.y) << c.windowW << "x" << c.windowH;
    EXPECT_EQ(v.w, 240 * c.scale);
    EXPECT_EQ(v.h, 320 * c.scale);
  }
}

struct PointCase {
  int windowW, windowH, mouseX, mouseY;
  bool inPicture;
  int screenX, screenY;
};

TEST(WindowFit, TheMouseFindsTheSameScreenPointAtEverySize) {
  const PointCase cases[] = {
      {480, 640, 0, 0, true, 0, 0},
      {480, 640, 479, 639, true, 239, 319},
      {480, 640, 241, 101, true, 120, 50},
      {1920, 1080, 600, 60, true, 0, 0},       // the picture's first pixel
      {1920, 1080, 600 + 362, 60 + 152, true, 120, 50},
      {1920, 1080, 1319, 1019, true, 239, 319},  // its last
      {1920, 1080, 599, 500, false, 0, 146},   // the bar left of it
      {1920, 1080, 1320, 500, false, 239, 146},  // the bar right of it
      {800, 1400, 100, 10, false, 20, 0},      // the bar above it
      {800, 1400, 100, 1399, false, 20, 319},  // the bar below it
      {240, 320, 120, 160, true, 120, 160},
  };
  for (const PointCase& c : cases) {
    int x = -1, y = -1;
    bool in = WindowToScreen(FitPicture(c.windowW, c.windowH), c.mouseX, c.mouseY, &x, &y);
    EXPECT_EQ(in, c.inPicture) << c.windowW << "x" << c.windowH << " at " << c.mouseX << "," << c.mouseY;
    EXPECT_EQ(x, c.screenX) << c.windowW << "x" << c.windowH << " at " << c.mouseX << "," << c.mouseY;
    EXPECT_EQ(y, c.screenY) << c.windowW << "x" << c.windowH << " at " << c.mouseX << "," << c.mouseY;
  }
}

TEST(WindowFit, AScreenPointAndBackIsTheSamePoint) {
  for (int w : {240, 480, 1000, 1920})
    for (int h : {320, 700, 1080, 1400}) {
      Viewport v = FitPicture(w, h);
      for (int sx : {0, 1, 119, 239})
        for (int sy : {0, 1, 160, 319}) {
          int wx = 0, wy = 0, bx = -1, by = -1;
          ce::sdl::ScreenToWindow(v, sx, sy, &wx, &wy);
          if (wx >= w || wy >= h) continue;  // cut off in a window smaller than the screen
          EXPECT_TRUE(WindowToScreen(v, wx, wy, &bx, &by));
          EXPECT_EQ(bx, sx);
          EXPECT_EQ(by, sy);
        }
    }
}

TEST(WindowFit, AWindowSizeForAScaleIsClampedToTheScalesOffered) {
  int w = 0, h = 0;
  ce::sdl::WindowSizeForScale(3, &w, &h);
  EXPECT_EQ(w, 720);
  EXPECT_EQ(h, 960);
  ce::sdl::WindowSizeForScale(0, &w, &h);
  EXPECT_EQ(w, 240);
  ce::sdl::WindowSizeForScale(99, &w, &h);
  EXPECT_EQ(w, 1920);
  EXPECT_EQ(h, 2560);
}

}  // namespace
