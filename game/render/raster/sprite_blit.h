// The SpriteBlitter family: scaled billboards with a transparent colour,
// read from texture slot 1.
#pragma once

#include "game/render/raster/render_vars.h"

void BlitBilinearKeyed(const SpriteSpan& s);       // sprite mode 0
void BlitBilinearKeyedDepth(const SpriteSpan& s);  // 3: depth-tested and depth-writing
// 1 bilinear keyed, depth-tested without writing; 4 nearest keyed, saving
// the covered pixels; 5 bilinear keyed, depth-tested, saving; 9 nearest
// keyed, depth-tested, each texel halved (the shadow). Other modes draw nothing.
void BlitGeneral(const SpriteSpan& s);

// The general blitter's mode: the sprite mode without bit 16.
void SetGeneralBlitMode(int mode);
