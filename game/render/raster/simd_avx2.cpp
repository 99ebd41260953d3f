// The lane kernels built for AVX2, eight pixels at once. This file alone is
// compiled with -mavx2, and its code runs only where the processor has AVX2.
#include "game/render/raster/lane_kernels.h"

#if defined(__x86_64__) && defined(__AVX2__)
#include "game/render/raster/lanes_avx2.h"
// (the kernel templates need the lanes type first)
#include "game/render/raster/lane_kernel_table.h"

LaneKernels LaneKernelsAvx2() { return KernelTable<Avx2>(); }
#else
LaneKernels LaneKernelsAvx2() { return {}; }
#endif
