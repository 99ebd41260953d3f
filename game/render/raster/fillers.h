// The PolygonFiller family: one routine per combination of features, so no
// per-pixel test for a feature that is off. All read the render variables.
#pragma once

#include "game/render/raster/render_vars.h"

void FillFlat(const ScreenVertex* v, int n);           // flat colour, no depth
void FillFlatHalf(const ScreenVertex* v, int n);       // average with the target, no depth
void FillFlatDepth(const ScreenVertex* v, int n);      // depth-tested, never writes depth
void FillFlatHalfDepth(const ScreenVertex* v, int n);  // both
// Depth-tested and depth-writing flat colour: how an untextured group looks
// while the textured mode is selected.
void FillFlatDepthWrite(const ScreenVertex* v, int n);
void FillNearest(const ScreenVertex* v, int n);      // nearest texel, no depth
void FillBilinear(const ScreenVertex* v, int n);     // filtered texel, depth
void FillBilinearLit(const ScreenVertex* v, int n);  // half filtered texel + light, depth (the ground)
void FillNearestLit(const ScreenVertex* v, int n);   // half texel + light, depth
void FillWater(const ScreenVertex* v, int n);        // only where nothing was drawn this frame
void FillTwoTexture(const ScreenVertex* v, int n);   // half slot 1 + half slot 2, depth

// Between the two, the bilinear members may put off the colours of short
// spans (a few pixels each, most of a view from above) across polygons and
// colour many at once. Only these fillers may draw in between (the polygon
// set-up's loop over a group); Close draws what is left.
void FillBatchOpen();
void FillBatchClose();

// Triangles in a row (three corners each in v, count triangles), drawn as
// the filler would draw them one call each and in the same order, with its
// set-up done once: what the polygon set-up hands over from a group's
// triangles that lie wholly inside the view. Null for a filler without one.
using TriangleListFiller = void (*)(const ScreenVertex* v, int count);
TriangleListFiller TriangleListFor(PolygonFiller filler);
