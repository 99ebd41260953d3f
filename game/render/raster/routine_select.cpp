#include "game/render/raster/routine_select.h"

#include "game/render/raster/fillers.h"
#include "game/render/raster/sprite_blit.h"

RoutineChoice SelectPolygonRoutines(int mode, int flags, PolygonFiller previous) {
  if (mode == 1) {
    switch (flags & 17) {
      case 0:
        return {SetupKind::kFlat, FillFlat};
      case 1:
        return {SetupKind::kFlat, FillFlatDepth};
      case 16:
        return {SetupKind::kFlat, FillFlatHalf};
      default:
        return {SetupKind::kFlat, FillFlatHalfDepth};
    }
  }
  if (mode == 2) {
    switch (flags & 0x3E3) {
      case 1:
      case 3:
        return {SetupKind::kTextured, FillBilinear};
      case 2:
        return {SetupKind::kTextured, FillNearest};
      case 35:
        return {SetupKind::kTwoTexture, FillTwoTexture};
      case 67:
      case 579:
        return {SetupKind::kVertexLight, FillBilinearLit};
      case 195:
        return {SetupKind::kLightMap, FillNearestLit};
      case 323:
        return {SetupKind::kVertexLight, FillWater};
      case 451:
        return {SetupKind::kLightMap, FillWater};
      default:
        return {SetupKind::kTextured, previous};
    }
  }
  return {SetupKind::kFlat, nullptr};
}

SpriteBlitter SelectSpriteBlitter(int spriteMode) {
  const int m = spriteMode & ~kSpriteNoNearLimit;
  if (m == 0) return BlitBilinearKeyed;
  if (m == 3) return BlitBilinearKeyedDepth;
  SetGeneralBlitMode(m);
  return BlitGeneral;
}
