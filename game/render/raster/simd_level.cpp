/*
 * Detects the widest instruction set through the compiler's processor builtins and lets callers
 * force a narrower one, never above what was detected.
 */
#include "game/render/raster/simd_level.h"

namespace {

SimdLevel Detect() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl"))
    return SimdLevel::kAvx512;
  return __builtin_cpu_supports("avx2") ? SimdLevel::kAvx2 : SimdLevel::kSse2;
#else
  return SimdLevel::kScalar;
#endif
}

}  // namespace

// Single-threaded like every render routine: set once, read per polygon.
SimdLevel g_activeSimdLevel = Detect();

SimdLevel DetectedSimdLevel() {
  static const SimdLevel detected = Detect();
  return detected;
}

SimdLevel UseSimdLevel(SimdLevel level) {
  // For example, kAvx512 requested on an AVX2-only processor becomes kAvx2.
  g_activeSimdLevel = level > DetectedSimdLevel() ? DetectedSimdLevel() : level;
  return g_activeSimdLevel;
}
