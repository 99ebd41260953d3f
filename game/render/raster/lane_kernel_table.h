// The table of lane kernels of one lanes type; each instruction-set file
// fills its LaneKernels from it. Include after the lanes type's header.
#pragma once

#include "game/render/raster/bilinear_lanes.h"
#include "game/render/raster/lane_kernels.h"
#include "game/render/raster/sprite_lanes.h"
#include "game/render/raster/water_lanes.h"

namespace {

template <class T>
LaneKernels KernelTable() {
  LaneKernels k{};
  k.bilinear = BilinearLanes<T, false>;
  k.bilinearLit = BilinearLanes<T, true>;
  k.water = WaterLanes<T>;
  k.bilinearBatch = BilinearBatchLanes<T, false>;
  k.bilinearLitBatch = BilinearBatchLanes<T, true>;
  k.sprite[kSpriteNoDepth] = SpriteLanes<T, false, false>;
  k.sprite[kSpriteTest] = SpriteLanes<T, true, false>;
  k.sprite[kSpriteTestWrite] = SpriteLanes<T, true, true>;
  return k;
}

}  // namespace
