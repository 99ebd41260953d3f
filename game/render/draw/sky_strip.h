// SkyPanorama: the "mountain" strip (480 columns, at least 190 rows)
// copied behind the course, turned with the camera's heading.
#pragma once

#include "game/render/raster/render_context.h"

// Strip column where the 240 shown columns start, for d = target - eye.
int SkyStartColumn(Vec3 d);
// Nothing is drawn without the texture or when it is not a 480-wide 16-bit
// strip of at least 190 rows. The rows are those of a 240 x 320 target:
// strip row 0 goes to row 319 whatever the view's height, so a shorter view
// loses the rows past its bottom and a wider one spreads the same 240
// columns over its width.
//
// Every row of the view gets sky, never last frame's pixels: the mirrored
// copy fills rows 130-319; a steep look down (d.y <= -0.9) puts the upright
// copy from strip row k at the top; any other look puts the upright strip in
// rows 0-129 with its last row (the horizon) just above the mirror's first;
// rows a steep copy leaves between the two take the horizon row, and rows
// past 319 of a taller view the strip's top row, where the mirror ends.
//
// footAtLeast (-1: none) is the row the upright copy's last row (the
// panorama's foot) reaches at least: the course picture gives the view's
// horizon, so that no mirrored or stretched row shows between the
// panorama and the land. The copy moves down to it whole, its rows above
// the strip's first going on mirrored.
//
// Returns the rows of the upright copy, counted from row 0 (its last row is
// the panorama's foot), or 0 when nothing was drawn.
int DrawSkyStrip(RenderContext* c, const Camera& cam, int mountainTexture, int footAtLeast = -1);
