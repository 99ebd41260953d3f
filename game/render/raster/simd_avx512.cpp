// The lane kernels built for AVX-512, sixteen pixels at once. This file
// alone is compiled with AVX-512 F, BW and VL switched on, and its code runs
// only where the processor has them.
#include "game/render/raster/lane_kernels.h"

#if defined(__x86_64__) && defined(__AVX512F__) && defined(__AVX512BW__) && defined(__AVX512VL__)
#if defined(__GNUC__) && !defined(__clang__)
// GCC 12's own AVX-512 headers start results from _mm512_undefined_epi32(),
// which it then reports as (maybe) uninitialised (fixed in later GCC).
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include "game/render/raster/lanes_avx512.h"
// (the kernel templates need the lanes type first)
#include "game/render/raster/lane_kernel_table.h"

LaneKernels LaneKernelsAvx512() { return KernelTable<Avx512>(); }
#else
LaneKernels LaneKernelsAvx512() { return {}; }
#endif
