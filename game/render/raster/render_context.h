// RenderContext: the drawing state of the 3D view. Every setter copies what
// it changed into the renderer-wide variables at once, so the pixel
// routines never look at the context.
#pragma once

#include <cstdint>
#include <vector>

#include "game/render/raster/routine_select.h"
#include "game/world/math/camera.h"
#include "game/world/model/texture_table.h"

constexpr int kGreenGridMax = 1000;

struct GreenGrid {
  int count = 0;  // N points per side
  Vec3 points[kGreenGridMax];
};

struct RenderContext;
using DrawHook = void (*)(RenderContext* ctx);

struct RenderContext {
  int mode = kModeTextured;
  int flags = kFlagsTextured;
  int spriteMode = kSpriteKeyed;
  RenderSurface target{};
  RenderSurface savedTarget{};    // as set up, for select-target kind 2
  void* surfacePixels = nullptr;  // the view surface (kind 0) and its second buffer (kind 1)
  void* surfaceSecond = nullptr;
  RenderSurface slot1{}, slot2{};
  int slot1Index = -1, slot2Index = -1;
  uint16_t flatColour = 0;
  uint16_t transparent = 0;
  const uint8_t* shadeTable = nullptr;
  float nearLimit = 0.05f;
  float farValue = 300.0f;
  std::vector<float> zbuffer;
  int zbufferSize = 0;  // floats cleared (width * height); 0 = no depth
  GreenGrid grid;
  float gridSpacing = 1.0f;
  float lightOriginX = 0, lightOriginZ = 0, lightExtentX = 0, lightExtentZ = 0;
  int drawSpritesWithModel = 1;
  DrawHook hook = nullptr;
  bool hookEnabled = false;
  const TextureTable* textures = nullptr;
  Viewport* viewport = nullptr;  // the view whose camera draw-model begins from
  // Routine slots.
  SetupKind setup = SetupKind::kTextured;
  PolygonFiller filler = nullptr;
  SpriteBlitter blitter = nullptr;
  LineDrawer line = nullptr;
  ClippedLineDrawer clippedLine = nullptr;
};

// Mode 2, flags 3, sprite mode 0, both texture indices -1, near 0.05, far
// 300, the textured setup, no filler, the 16-bit line routines.
void ContextInit(RenderContext* c, const TextureTable* textures, Viewport* viewport);
void ContextSetMode(RenderContext* c, int mode, int flags);
void ContextSetSpriteMode(RenderContext* c, int spriteMode);
void ContextSetFlatColour(RenderContext* c, uint16_t colour);
void ContextSetTransparent(RenderContext* c, uint16_t colour);
// By TextureTable index; a negative or unknown index does nothing.
void ContextSelectTexture1(RenderContext* c, int index);
void ContextSelectTexture2(RenderContext* c, int index);
// As slot 1, and the texture's top-left texel becomes the transparent colour.
void ContextSelectSpriteTexture(RenderContext* c, int index);
void ContextSetTarget(RenderContext* c, void* pixels, int width, int height, int bpp);
void ContextSetTargetPixels(RenderContext* c, void* pixels);
// The view surface's second buffer (as large as the target), which target
// kind 1 selects; null takes it away.
void ContextSetSecondBuffer(RenderContext* c, void* pixels);
// Kind 0 the view surface, 1 its second buffer, 2 the pixels set up with
// the target, 3 the given pointer; other kinds do nothing. A kind whose
// pixels are missing (no second buffer, a null pointer) is refused and the
// target stays as it was, so no routine ever writes through null. True when
// the target changed.
bool ContextSelectTarget(RenderContext* c, int kind, void* pointer);
// (height + 1) rows of width floats; false (and no depth) when it cannot be had.
bool ContextAllocZBuffer(RenderContext* c);
void ContextClearZBuffer(RenderContext* c);
// Re-chooses the routine slots from mode, flags and sprite mode.
void ContextSelectRoutines(RenderContext* c);
// Copies every field the routines read into the renderer-wide variables
// (for a second context, or after another piece of code changed them).
void ContextHandOff(const RenderContext* c);
