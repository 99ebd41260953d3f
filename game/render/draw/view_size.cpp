/*
 * Maps a view-size setting to a ViewSize, and configures the viewport, render target and z-buffer
 * for that size.
 */
#include "game/render/draw/view_size.h"

bool ViewSizeForSetting(int setting, const ViewSize& current, ViewSize* out) {
  static const struct {
    int setting, width, height;
    float scale;
  } kSizes[] = {
      {1, 240, 296, 1.0f}, {2, 240, 321, 1.0f}, {3, 560, 420, 1.0f}, {5, 620, 460, 1.0f}, {6, 300, 220, 2.0f}};
  for (const auto& s : kSizes)
    if (s.setting == setting) {
      *out = ViewSize{s.width, s.height, s.scale, 1};
      return true;
    }
  if (setting == 10 || setting == 11 || setting == 12) {
    *out = current;
    // Setting 10 sets windowScale to 1 and 11 sets it to 2; 12 copies the current size unchanged.
    if (setting != 12) out->windowScale = setting == 11 ? 2 : 1;
    return true;
  }
  return false;
}

void ConfigureView(RenderContext* c, Viewport* vp, void* pixels, const ViewSize& size) {
  ViewportConfigure(vp, size.width, size.height, 1.0f);
  ViewportSetCentre(vp, 0, 0);
  // The width is rounded down to a multiple of 4, so 242 becomes 240.
  ContextSetTarget(c, pixels, size.width & ~3, size.height, 16);
  ContextAllocZBuffer(c);
}
