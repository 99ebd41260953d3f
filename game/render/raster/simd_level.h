// Which instruction set the pixel loops use. The widest one the processor
// has is chosen at the first draw; tests and benchmarks may force a
// narrower one to compare every variant with the plain loops.
#pragma once

// kAvx512 needs AVX-512 F, BW and VL.
enum class SimdLevel { kScalar, kSse2, kAvx2, kAvx512 };

// The widest level this processor runs (kScalar off x86-64).
SimdLevel DetectedSimdLevel();
// The level the routines use now (read per polygon, so inline).
extern SimdLevel g_activeSimdLevel;
inline SimdLevel ActiveSimdLevel() { return g_activeSimdLevel; }
// Forces a level; one above DetectedSimdLevel() is lowered to it. Returns
// the level now active.
SimdLevel UseSimdLevel(SimdLevel level);
