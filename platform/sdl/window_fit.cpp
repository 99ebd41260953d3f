#include "platform/sdl/window_fit.h"

#include <algorithm>

namespace ce::sdl {

Viewport FitPicture(int windowW, int windowH) {
  Viewport v;
  v.scale = std::max(kMinScale, std::min(windowW / kScreenW, windowH / kScreenH));
  v.w = kScreenW * v.scale;
  v.h = kScreenH * v.scale;
  // A window smaller than the picture keeps its top left corner in view.
  v.x = std::max(0, (windowW - v.w) / 2);
  v.y = std::max(0, (windowH - v.h) / 2);
  return v;
}

bool WindowToScreen(const Viewport& v, int windowX, int windowY, int* screenX, int* screenY) {
  const int dx = windowX - v.x, dy = windowY - v.y;
  const bool inside = dx >= 0 && dy >= 0 && dx < v.w && dy < v.h;
  // Floor division, so that the bar left of or above the picture clamps to 0.
  const int sx = dx >= 0 ? dx / v.scale : -1;
  const int sy = dy >= 0 ? dy / v.scale : -1;
  *screenX = std::clamp(sx, 0, kScreenW - 1);
  *screenY = std::clamp(sy, 0, kScreenH - 1);
  return inside;
}

void ScreenToWindow(const Viewport& v, int screenX, int screenY, int* windowX, int* windowY) {
  *windowX = v.x + screenX * v.scale + v.scale / 2;
  *windowY = v.y + screenY * v.scale + v.scale / 2;
}

void WindowSizeForScale(int scale, int* windowW, int* windowH) {
  scale = std::clamp(scale, kMinScale, kMaxScale);
  *windowW = kScreenW * scale;
  *windowH = kScreenH * scale;
}

}  // namespace ce::sdl
