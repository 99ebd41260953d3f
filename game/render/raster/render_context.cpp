/*
 * Keeps a RenderContext's drawing state: target, texture slots, colours, z-buffer and chosen
 * routines. Each setter copies its change into the shared Raster() variables that the drawing
 * routines read. ContextHandOff copies the whole set at once, and ContextInit ends with it after
 * resetting the context and installing the line drawers and the mode 0 sprite blitter. Texture
 * selection checks the index first and changes nothing when the check fails.
 */
#include "game/render/raster/render_context.h"

#include <algorithm>
#include <new>

#include "game/render/raster/line.h"
#include "game/render/raster/sprite_blit.h"

namespace {

// log2Width is floor(log2 w): 320 gives 8, because 320 >> 8 is 1. A width of 1 or less gives 0.
// mask is w*h - 1, for example 0xFFFF for 256x256.
RenderSurface Surface(void* pixels, int w, int h, int bpp) {
  RenderSurface s{};
  s.pixels = pixels;
  s.width = w;
  s.height = h;
  s.bpp = bpp;
  int n = 0;
  while ((w >> n) > 1) ++n;
  s.log2Width = n;
  s.mask = static_cast<uint32_t>(w) * static_cast<uint32_t>(h) - 1u;
  return s;
}

// On any failure *out is left untouched, so the caller keeps its current slot. The entry's own
// log2Width replaces the one Surface computed.
bool TextureSurface(const RenderContext* c, int index, RenderSurface* out) {
  if (index < 0 || !c->textures || index >= static_cast<int>(c->textures->entries.size())) return false;
  const TextureEntry& e = c->textures->entries[static_cast<size_t>(index)];
  if (e.texels.empty() || e.width <= 0 || e.height <= 0) return false;
  RenderSurface s = Surface(const_cast<uint16_t*>(e.texels.data()), e.width, e.height, 16);
  s.log2Width = e.log2Width;
  *out = s;
  return true;
}

}  // namespace

void ContextInit(RenderContext* c, const TextureTable* textures, Viewport* viewport) {
  *c = RenderContext{};
  c->textures = textures;
  c->viewport = viewport;
  c->line = DrawLineBlend;
  c->clippedLine = DrawLineClipped;
  c->blitter = SelectSpriteBlitter(0);
  ContextHandOff(c);
}

void ContextSelectRoutines(RenderContext* c) {
  // Both ContextSetMode and ContextSetSpriteMode reselect the polygon and sprite routines
  // together. The current filler is passed in.
  RoutineChoice r = SelectPolygonRoutines(c->mode, c->flags, c->filler);
  c->setup = r.setup;
  c->filler = r.filler;
  c->blitter = SelectSpriteBlitter(c->spriteMode);
}

void ContextSetMode(RenderContext* c, int mode, int flags) {
  c->mode = mode;
  c->flags = flags;
  ContextSelectRoutines(c);
}

void ContextSetSpriteMode(RenderContext* c, int spriteMode) {
  c->spriteMode = spriteMode;
  ContextSelectRoutines(c);
}

void ContextSetFlatColour(RenderContext* c, uint16_t colour) {
  c->flatColour = colour;
  Raster().flatColour = colour;
}

void ContextSetTransparent(RenderContext* c, uint16_t colour) {
  c->transparent = colour;
  Raster().transparent = colour;
}

void ContextSelectTexture1(RenderContext* c, int index) {
  RenderSurface s;
  if (!TextureSurface(c, index, &s)) return;
  c->slot1 = s;
  c->slot1Index = index;
  Raster().slot1 = s;
}

void ContextSelectTexture2(RenderContext* c, int index) {
  RenderSurface s;
  if (!TextureSurface(c, index, &s)) return;
  c->slot2 = s;
  c->slot2Index = index;
  Raster().slot2 = s;
}

void ContextSelectSpriteTexture(RenderContext* c, int index) {
  RenderSurface s;
  if (!TextureSurface(c, index, &s)) return;
  c->slot1 = s;
  c->slot1Index = index;
  Raster().slot1 = s;
  // The first texel becomes the transparent colour. TextureSurface has already rejected empty
  // texel arrays.
  ContextSetTransparent(c, static_cast<const uint16_t*>(s.pixels)[0]);
}

void ContextSetTarget(RenderContext* c, void* pixels, int width, int height, int bpp) {
  // savedTarget and surfacePixels remember this buffer for ContextSelectTarget kinds 2 and 0 after
  // ContextSetTargetPixels has redirected drawing elsewhere.
  c->target = Surface(pixels, width, height, bpp);
  c->savedTarget = c->target;
  c->surfacePixels = pixels;
  Raster().target = c->target;
}

// Only the pointer changes: width, height, bpp and mask stay the same, so the new buffer must have
// the same layout.
void ContextSetTargetPixels(RenderContext* c, void* pixels) {
  c->target.pixels = pixels;
  Raster().target.pixels = pixels;
}

void ContextSetSecondBuffer(RenderContext* c, void* pixels) { c->surfaceSecond = pixels; }

// Kind 0 is the main buffer, 1 the second buffer, 2 the saved target and 3 the caller's pointer.
// An unknown kind or a null buffer returns false and leaves the target as it was.
bool ContextSelectTarget(RenderContext* c, int kind, void* pointer) {
  void* pixels = nullptr;
  switch (kind) {
    case 0:
      pixels = c->surfacePixels;
      break;
    case 1:
      pixels = c->surfaceSecond;
      break;
    case 2:
      pixels = c->savedTarget.pixels;
      break;
    case 3:
      pixels = pointer;
      break;
    default:
      return false;
  }
  if (!pixels) return false;
  ContextSetTargetPixels(c, pixels);
  return true;
}

bool ContextAllocZBuffer(RenderContext* c) {
  const size_t w = static_cast<size_t>(std::max(c->target.width, 0));
  const size_t h = static_cast<size_t>(std::max(c->target.height, 0));
  try {
    // One spare row is allocated beyond w*h, but zbufferSize counts only w*h. If the allocation
    // fails, or the target has zero size, the size is 0, Raster's z-buffer becomes null and the
    // walk passes null depth rows.
    c->zbuffer.assign((h + 1) * w, 0.0f);
    c->zbufferSize = static_cast<int>(w * h);
  } catch (const std::bad_alloc&) {
    c->zbuffer.clear();
    c->zbufferSize = 0;
  }
  Raster().zbuffer = c->zbufferSize ? c->zbuffer.data() : nullptr;
  return c->zbufferSize != 0;
}

void ContextClearZBuffer(RenderContext* c) {
  // Only the first w*h entries are cleared; the spare row keeps whatever it held.
  if (c->zbufferSize) std::fill(c->zbuffer.begin(), c->zbuffer.begin() + c->zbufferSize, 0.0f);
}

void ContextHandOff(const RenderContext* c) {
  RenderVars& rv = Raster();
  rv.target = c->target;
  rv.slot1 = c->slot1;
  rv.slot2 = c->slot2;
  rv.zbuffer = c->zbufferSize ? const_cast<float*>(c->zbuffer.data()) : nullptr;
  rv.flatColour = c->flatColour;
  rv.transparent = c->transparent;
  rv.shadeTable = c->shadeTable;
  // With the kSpriteNoNearLimit bit removed, sprite modes 0 and 3 skip SetGeneralBlitMode.
  if ((c->spriteMode & ~kSpriteNoNearLimit) != 0 && (c->spriteMode & ~kSpriteNoNearLimit) != 3)
    SetGeneralBlitMode(c->spriteMode & ~kSpriteNoNearLimit);
}
