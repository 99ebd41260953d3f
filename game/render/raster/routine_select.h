// The fixed table that picks the pixel routines from mode, render flags and
// sprite mode.
#pragma once

#include "game/render/raster/render_vars.h"

// Which polygon setup feeds the filler (the setups themselves are course
// drawing's; they are looked up by this kind).
enum class SetupKind { kFlat, kTextured, kTwoTexture, kVertexLight, kLightMap };

// Polygon modes: nothing drawn, flat colour, textured.
constexpr int kModeNone = 0, kModeFlat = 1, kModeTextured = 2;

// Render flags.
constexpr int kFlagDepth = 1, kFlagTexture = 2, kFlagHalf = 16, kFlagTexture2 = 32, kFlagVertexLight = 64,
              kFlagLightMap = 128, kFlagWater = 256, kFlagVertexLight2 = 512;
constexpr int kNoFlags = 0;
// The flags each mode looks at.
constexpr int kFlatFlags = kFlagDepth | kFlagHalf;
constexpr int kTexturedFlags =
    kFlagDepth | kFlagTexture | kFlagTexture2 | kFlagVertexLight | kFlagLightMap | kFlagWater | kFlagVertexLight2;
// The flag sets the textured mode has routines for.
constexpr int kFlagsTextured = kFlagDepth | kFlagTexture;               // bilinear
constexpr int kFlagsTwoTextures = kFlagsTextured | kFlagTexture2;       // half of each
constexpr int kFlagsLit = kFlagsTextured | kFlagVertexLight;            // the course's own
constexpr int kFlagsLightMapped = kFlagsLit | kFlagLightMap;            // nearest, from the light map
constexpr int kFlagsLitWater = kFlagsLit | kFlagWater;                  // water, lit by vertex
constexpr int kFlagsLightMappedWater = kFlagsLightMapped | kFlagWater;  // water, lit by light map
constexpr int kFlagsLitTwice = kFlagsLit | kFlagVertexLight2;           // as kFlagsLit

// Sprite modes (bit kSpriteNoNearLimit aside): bilinear keyed; the same,
// depth-tested without writing; depth-tested and depth-writing; nearest
// keyed, saving the covered pixels; bilinear depth-tested, saving; nearest
// depth-tested, each texel halved (the shadow).
constexpr int kSpriteKeyed = 0, kSpriteDepthTested = 1, kSpriteDepth = 3, kSpriteNearestSaving = 4,
              kSpriteDepthSaving = 5, kSpriteShadow = 9;
// The sprite-mode bit that lifts the near limit.
constexpr int kSpriteNoNearLimit = 16;

struct RoutineChoice {
  SetupKind setup;
  PolygonFiller filler;  // may be null (mode 0)
};

// `previous` is kept where the table says "unchanged".
RoutineChoice SelectPolygonRoutines(int mode, int flags, PolygonFiller previous);
SpriteBlitter SelectSpriteBlitter(int spriteMode);
