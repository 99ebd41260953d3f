// The fixed table that picks the pixel routines from mode, render flags and
// sprite mode.
#pragma once

#include "game/render/raster/render_vars.h"

// Which polygon setup feeds the filler (the setups themselves are course
// drawing's; they are looked up by this kind).
enum class SetupKind { kFlat, kTextured, kTwoTexture, kVertexLight, kLightMap };

// Render flags.
constexpr int kFlagDepth = 1, kFlagTexture = 2, kFlagHalf = 16, kFlagTexture2 = 32, kFlagVertexLight = 64,
              kFlagLightMap = 128, kFlagWater = 256, kFlagVertexLight2 = 512;
// The sprite-mode bit that lifts the near limit.
constexpr int kSpriteNoNearLimit = 16;

struct RoutineChoice {
  SetupKind setup;
  PolygonFiller filler;  // may be null (mode 0)
};

// `previous` is kept where the table says "unchanged".
RoutineChoice SelectPolygonRoutines(int mode, int flags, PolygonFiller previous);
SpriteBlitter SelectSpriteBlitter(int spriteMode);
