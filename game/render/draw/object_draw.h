// The two solid objects of the object library: the wind arrow in its inset
// and the aim circle on the course.
#pragma once

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

constexpr uint16_t kArrowColour = 2016;  // pure green

// The inset the arrow is drawn in, shaded first: [187, 236) x [21, 47).
constexpr int kArrowInsetLeft = 187, kArrowInsetTop = 21, kArrowInsetRight = 236, kArrowInsetBottom = 47;

// Draws the library's arrow group turned to `direction` (an AngleTable
// index), seen from its own small camera; publishes the course again after.
void DrawArrow(RenderContext* c, SceneModel* library, int arrowGroup, SceneModel* course, int direction,
               uint16_t colour);
// The circle, flat and opaque, in the group's flat colour.
void DrawAimCircle(RenderContext* c, SceneModel* library, int circleGroup, SceneModel* course);
