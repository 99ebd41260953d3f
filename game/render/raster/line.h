// The two LineDrawers, in the flat colour.
#pragma once

#include "game/render/raster/render_vars.h"

// Half-transparent line walked one row at a time from its top end. Draws
// nothing when the top end is above row 0, the bottom end below the target
// or the start x negative.
void DrawLineBlend(int x0, int y0, int x1, int y1);
// Opaque integer-error line; pixels outside [left, right) x [top, bottom)
// (and outside the target) are skipped.
void DrawLineClipped(int x0, int y0, int x1, int y1, int left, int top, int right, int bottom);
