#include "game/render/raster/lane_kernels.h"

const LaneKernels& ActiveLaneKernels() {
  static const LaneKernels none{};
  static const LaneKernels sse2 = LaneKernelsSse2();
  // The wider tables' functions are themselves built for their instruction
  // sets: called only where they run.
  static const LaneKernels avx2 = DetectedSimdLevel() >= SimdLevel::kAvx2 ? LaneKernelsAvx2() : LaneKernels{};
  static const LaneKernels avx512 = DetectedSimdLevel() >= SimdLevel::kAvx512 ? LaneKernelsAvx512() : LaneKernels{};
  switch (ActiveSimdLevel()) {
    case SimdLevel::kAvx512:
      return avx512;
    case SimdLevel::kAvx2:
      return avx2;
    case SimdLevel::kSse2:
      return sse2;
    default:
      return none;
  }
}
