// Rectangle routines: fill and shade (the wind inset's darkened box).
// Rectangles are [x0, x1) x [y0, y1), clipped to the target.
#pragma once

#include "game/render/raster/render_vars.h"

void FillRectangle(int x0, int y0, int x1, int y1);
// 8-bit targets: each pixel through the shade table. 16-bit: each channel
// becomes ((pixel + flat colour) >> 1) * 1.25, held to the channel's range.
void ShadeRectangle(int x0, int y0, int x1, int y1);
