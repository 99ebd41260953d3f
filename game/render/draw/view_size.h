// The 3D view sizes the game can configure, and setting one up: the
// Viewport (lens factor 1.0, centred), the render target and its z-buffer.
#pragma once

#include "game/render/raster/render_context.h"

struct ViewSize {
  int width = 240, height = 321;
  float surfaceScale = 1.0f;  // the scale handed to the view's surface
  int windowScale = 1;        // setting 11 shows the window at twice the size
};

// The message shown for a setting that is not in the table.
constexpr const char* kUnsupportedViewSize = "Can't Support Mode [%d]";

// Settings 1, 2, 3, 5 and 6 pick a size; 10 and 11 keep the current one
// (11 at twice the window size); 12 re-applies it. False for any other.
bool ViewSizeForSetting(int setting, const ViewSize& current, ViewSize* out);
// Configures vp (f = 1.0, centred), points the context at pixels and
// allocates its z-buffer. The target's width (its row pitch) is the view's
// cut down to a multiple of 4; pixels holds that many columns per row.
void ConfigureView(RenderContext* c, Viewport* vp, void* pixels, const ViewSize& size);
