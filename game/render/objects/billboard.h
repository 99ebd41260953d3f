// Billboards: textured rectangles that always face the viewer, standing on
// a point of the model (trees, markers) or lying on the ground (the ball's
// shadow). Each costs one transform and one division.
#pragma once

#include <cstdint>

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

// A pixel rectangle, right and bottom exclusive.
struct SpriteRect {
  int left, top, right, bottom;
};

// Size limits of the sized and ground sprites, in pixels.
struct SpriteLimits {
  int minWidth, minHeight, maxWidth, maxHeight;
};

// Every point of the record with its texture (index + frame offset) in slot 1.
void DrawSpriteRecord(RenderContext* c, const SceneModel& m, const SpriteRecord& r);
// Trees and other scenery, with the texture already in slot 1.
void DrawPointSprite(RenderContext* c, Vec3 point, float halfWidth, float height);
// The ball: as a point sprite but held to the limits. Returns the rectangle
// drawn (after clipping), or an empty one. `extra` (a save buffer of at
// least maxWidth * maxHeight pixels) goes to the blitter for the sprite
// modes with bit 4 or 8.
SpriteRect DrawSizedSprite(RenderContext* c, const SpritePoint& p, const SpriteLimits& limits, uint16_t* extra);
// The shadow: lies on the ground, stretched in depth; only for points at
// least 1 unit in front of the eye.
SpriteRect DrawGroundSprite(RenderContext* c, const SpritePoint& p, const SpriteLimits& limits, uint16_t* extra);
