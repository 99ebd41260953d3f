#include "game/render/raster/lane_kernels.h"

const LaneKernels& ActiveLaneKernels() {
  static const LaneKernels none{};
  static const LaneKernels sse2 = LaneKernelsSse2();
  // LaneKernelsAvx2 is itself built for AVX2: called only where it runs.
  static const LaneKernels avx2 = DetectedSimdLevel() >= SimdLevel::kAvx2 ? LaneKernelsAvx2() : LaneKernels{};
  switch (ActiveSimdLevel()) {
    case SimdLevel::kAvx2: return avx2;
    case SimdLevel::kSse2: return sse2;
    default: return none;
  }
}
