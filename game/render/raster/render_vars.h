// The renderer-wide variables the pixel routines read: render target,
// texture slots, z-buffer, colours. The render context's setters keep them
// up to date, so a routine takes only what it draws.
#pragma once

#include <cstdint>

#include "game/render/math/view_state.h"

// Six words: pixels, width (also the row pitch), height, bits per pixel,
// log2 of the width, width * height - 1 (the texel mask).
struct RenderSurface {
  void* pixels;
  int width;
  int height;
  int bpp;
  int log2Width;
  uint32_t mask;
};

struct RenderVars {
  RenderSurface target;
  RenderSurface slot1;  // texture slot 1 (16-bit texels)
  RenderSurface slot2;
  float* zbuffer;  // reciprocal depth, same pitch as the target; 0 = empty
  uint16_t flatColour;
  uint16_t transparent;
  const uint8_t* shadeTable;  // 256 bytes, 8-bit targets only
};

// Read on every polygon and span, so inline: one global, zero until the
// render context sets it.
extern RenderVars g_rasterVars;
inline RenderVars& Raster() { return g_rasterVars; }

// A whole routine takes one polygon; the slots of the render context hold these.
using PolygonFiller = void (*)(const ScreenVertex* v, int n);

// A billboard's run of pixels, already clipped to the target.
struct SpriteSpan {
  int left, top, right, bottom;  // right and bottom exclusive
  int tx, ty;                    // starting texel position, 8.8 fixed point
  int stepX, stepY;              // texel steps per pixel, 8.8
  int rowShift;                  // log2 of the texture width
  float r;                       // the billboard's reciprocal depth
  uint16_t* save;                // the saving modes copy covered pixels here (may be null)
};
using SpriteBlitter = void (*)(const SpriteSpan& s);

using LineDrawer = void (*)(int x0, int y0, int x1, int y1);
using ClippedLineDrawer = void (*)(int x0, int y0, int x1, int y1, int left, int top, int right, int bottom);
