// SkyPanorama: the "mountain" strip (480 columns, at least 190 rows)
// copied behind the course, turned with the camera's heading.
#pragma once

#include "game/render/raster/render_context.h"

// Strip column where the 240 shown columns start, for d = target - eye.
int SkyStartColumn(Vec3 d);
// Nothing is drawn without the texture or when it is not a 480-wide 16-bit
// strip of at least 190 rows. Laid out for a 240 x 320 target; a wider view
// spreads the same 240 columns over its width, a shorter one loses the rows
// past its bottom.
void DrawSkyStrip(RenderContext* c, const Camera& cam, int mountainTexture);
