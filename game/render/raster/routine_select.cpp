/*
 * Turns a polygon mode and render flags into a setup kind plus filler, and a sprite mode into a
 * blitter. Each mode masks the flags down to the bits it reads first, so other bits never change
 * the choice.
 */
#include "game/render/raster/routine_select.h"

#include "game/render/raster/fillers.h"
#include "game/render/raster/sprite_blit.h"

RoutineChoice SelectPolygonRoutines(int mode, int flags, PolygonFiller previous) {
  if (mode == kModeFlat) {
    // Only 0, 1, 16 and 17 survive this mask, so the default case is half with depth (17).
    switch (flags & kFlatFlags) {
      case kNoFlags:
        return {SetupKind::kFlat, FillFlat};
      case kFlagDepth:
        return {SetupKind::kFlat, FillFlatDepth};
      case kFlagHalf:
        return {SetupKind::kFlat, FillFlatHalf};
      default:
        return {SetupKind::kFlat, FillFlatHalfDepth};
    }
  }
  if (mode == kModeTextured) {
    switch (flags & kTexturedFlags) {
      // Depth alone (1) fills bilinear, like depth plus texture (3).
      case kFlagDepth:
      case kFlagsTextured:
        return {SetupKind::kTextured, FillBilinear};
      case kFlagTexture:
        return {SetupKind::kTextured, FillNearest};
      case kFlagsTwoTextures:
        return {SetupKind::kTwoTexture, FillTwoTexture};
      case kFlagsLit:
      case kFlagsLitTwice:
        return {SetupKind::kVertexLight, FillBilinearLit};
      case kFlagsLightMapped:
        return {SetupKind::kLightMap, FillNearestLit};
      case kFlagsLitWater:
        return {SetupKind::kVertexLight, FillWater};
      case kFlagsLightMappedWater:
        return {SetupKind::kLightMap, FillWater};
      // Any other set, such as 32 alone, keeps the caller's previous filler.
      default:
        return {SetupKind::kTextured, previous};
    }
  }
  return {SetupKind::kFlat, nullptr};
}

SpriteBlitter SelectSpriteBlitter(int spriteMode) {
  // Bit 16 is dropped first, so mode 19 selects the same blitter as mode 3.
  const int m = spriteMode & ~kSpriteNoNearLimit;
  if (m == kSpriteKeyed) return BlitBilinearKeyed;
  if (m == kSpriteDepth) return BlitBilinearKeyedDepth;
  SetGeneralBlitMode(m);
  return BlitGeneral;
}
