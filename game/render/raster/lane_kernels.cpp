#include "game/render/raster/lane_kernels.h"

namespace {

// One table per level, filled once. The wider tables' functions are
// themselves built for their instruction sets: called only where they run.
struct Tables {
  LaneKernels level[4];
  Tables() : level{} {
    level[static_cast<int>(SimdLevel::kSse2)] = LaneKernelsSse2();
    if (DetectedSimdLevel() >= SimdLevel::kAvx2) level[static_cast<int>(SimdLevel::kAvx2)] = LaneKernelsAvx2();
    if (DetectedSimdLevel() >= SimdLevel::kAvx512) level[static_cast<int>(SimdLevel::kAvx512)] = LaneKernelsAvx512();
  }
};

}  // namespace

const LaneKernels* g_laneKernelTables = nullptr;

const LaneKernels* LaneKernelTables() {
  static const Tables tables;
  g_laneKernelTables = tables.level;
  return g_laneKernelTables;
}
