// A 3D line: clipped against the view through the pool, projected, and
// drawn with the context's plain LineDrawer (the putting grid).
#pragma once

#include "game/render/raster/render_context.h"

// yOffset moves both projected ends by that many pixels.
void Draw3DLine(RenderContext* c, Vec3 a, Vec3 b, int yOffset);
