// Where the handheld's 240 x 320 picture sits in a window of any size: the
// largest whole scale that fits, centred, with bars round it (letterbox),
// and the way back from a window point to a screen point for the stylus.
// Pure arithmetic, no window: tested without a display.
#pragma once

namespace ce::sdl {

inline constexpr int kScreenW = 240, kScreenH = 320;
inline constexpr int kMinScale = 1, kMaxScale = 8;

struct Viewport {
  int scale = 1;
  int x = 0, y = 0;  // the picture's top left corner in the window
  int w = kScreenW, h = kScreenH;
};

// A window narrower or lower than the handheld's screen still shows it at
// scale 1, its bottom and right edges cut off.
Viewport FitPicture(int windowW, int windowH);

// The screen point under a window point, clamped to the screen. Returns
// false when the window point lies in a bar outside the picture (the point
// is still clamped, for a stylus dragged out of the picture).
bool WindowToScreen(const Viewport& v, int windowX, int windowY, int* screenX, int* screenY);

// The window point at the centre of a screen pixel.
void ScreenToWindow(const Viewport& v, int screenX, int screenY, int* windowX, int* windowY);

// The window size that shows the picture at `scale`, clamped to 1..8.
void WindowSizeForScale(int scale, int* windowW, int* windowH);

}  // namespace ce::sdl
