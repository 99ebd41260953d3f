// The lane kernels built for SSE2, four pixels at once.
#include "game/render/raster/lane_kernels.h"

#if defined(__x86_64__)
#include "game/render/raster/lanes_sse2.h"
// (the kernel templates need the lanes type first)
#include "game/render/raster/lane_kernel_table.h"

LaneKernels LaneKernelsSse2() { return KernelTable<Sse2>(); }
#else
LaneKernels LaneKernelsSse2() { return {}; }
#endif
