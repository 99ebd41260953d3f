// The polygon setups: back-face test, copy into the clip pool with the
// attributes the setup interpolates, clip, project, hand to the filler.
#pragma once

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

// Draws polygons [first, first + count) of the published model.
using PolygonSetup = void (*)(RenderContext* c, int first, int count);

void SetupFlat(RenderContext* c, int first, int count);
void SetupTextured(RenderContext* c, int first, int count);
void SetupVertexLight(RenderContext* c, int first, int count);
void SetupLightMap(RenderContext* c, int first, int count);
void SetupTwoTexture(RenderContext* c, int first, int count);

PolygonSetup SetupFor(SetupKind kind);

// Drawing passes over runs of polygons outside the view, rejects polygons
// wholly outside one plane and draws those wholly inside from each vertex's
// one projection of the frame, clipping only the rest. With `on`, every
// polygon goes through clipping instead: the plain way, which the tests
// hold the fast one to, pixel for pixel.
void SetupClipPathOnly(bool on);

// Drawn only when dot(plane normal, first corner - eye) < 0, eye and
// corners in the space clipping runs in.
bool FrontFacing(const ModelPolygon& p);
