// The hand-off between the span set-up (plain C++) and the pixel loops
// that work on several pixels at once (one build per instruction set).
// The set-up does everything a block of up to 32 pixels shares (the
// perspective division, the texel steps); a kernel then runs its pixels.
#pragma once

#include <cstdint>

#include "game/render/raster/simd_level.h"

// The texture of slot 1 as the bilinear members address it. The kernels
// need a size that is a power of two and more than one texel (mask all
// ones, mask > 0); the fillers keep the plain loop for any other.
struct LaneTexture {
  const uint16_t* texels;
  int log2w;
  uint32_t width;
  uint32_t mask;
};

// One perspective block of a textured span, already clipped to the target.
// Pixel i has texel position u + i * su, v + i * sv (22.10, wrapping) and
// intensity I + i * dI; its reciprocal depth is r stepped by dr i times,
// one add after another as the plain loop steps it (not r + i * dr, which
// rounds differently).
struct SpanBlock {
  uint16_t* dst;
  float* z;
  int count;  // 1..32
  float r, dr;
  uint32_t u, v, su, sv;
  uint32_t I, dI;
};

// A member's pixels of one block (bilinear at full weight, bilinear at
// half weight plus the light of I, water); returns r stepped count times.
using BlockKernel = float (*)(const SpanBlock& b, const LaneTexture& t);

// Pixels of short spans (one to three pixels, most of a view from above)
// whose depth test has passed and whose depth is written, waiting for their
// colours, which are written in the order the pixels came. Lanes past
// `count` are zero, so a kernel may read whole groups.
struct PixelBatch {
  static constexpr int kMax = 64;
  int count;
  alignas(64) uint32_t u[kMax + 16], v[kMax + 16], I[kMax + 16];
  uint16_t* dst[kMax];
};
// Colours and writes every pixel of the batch (bilinear at full weight, or
// at half weight plus the light of I).
using BatchKernel = void (*)(const PixelBatch& b, const LaneTexture& t);

// One row of a bilinear keyed sprite, already clipped to the target.
struct SpriteRow {
  uint16_t* row;          // the target row
  const uint16_t* below;  // the row below (this row again on the target's last row)
  float* z;               // the z-buffer row (depth-tested kernels only)
  int left, right;        // columns [left, right)
  int targetWidth;        // a pixel's right neighbour is clamped to the last column
  uint32_t tx, stepX;     // 8.8 texel column of column `left`, and its step
  uint32_t rowBase;       // texel index of the row's first texel
  uint32_t fv;            // 8-bit row fraction
  uint16_t key;
  float r;
};

// Indexed by SpriteDepth: no depth, depth-tested, depth-tested and written.
enum SpriteDepth { kSpriteNoDepth, kSpriteTest, kSpriteTestWrite };
using SpriteRowKernel = void (*)(const SpriteRow& s, const LaneTexture& t);

// A plain aggregate (no member initialisers): the AVX2 and AVX-512 files
// fill one, and must not emit a constructor the other files could link to.
struct LaneKernels {
  BlockKernel bilinear, bilinearLit, water;
  BatchKernel bilinearBatch, bilinearLitBatch;
  SpriteRowKernel sprite[3];
};

// Each level's kernels (all null where the level is not built); kScalar has
// none: the plain loops.
LaneKernels LaneKernelsSse2();
LaneKernels LaneKernelsAvx2();
LaneKernels LaneKernelsAvx512();
// Every level's kernels, indexed by SimdLevel: built at the first call.
const LaneKernels* LaneKernelTables();
// Read per span: a global so that the fillers need no argument for it.
extern const LaneKernels* g_laneKernelTables;  // null until then
// The kernels of the active level (all null for kScalar); asked for once per
// polygon, so inline: a load, a test and an index.
inline const LaneKernels& ActiveLaneKernels() {
  const LaneKernels* t = g_laneKernelTables ? g_laneKernelTables : LaneKernelTables();
  return t[static_cast<int>(ActiveSimdLevel())];
}

// A texture the kernels can read: a power-of-two size of two texels or more.
inline bool LaneReadable(const LaneTexture& t) { return t.mask != 0 && (t.mask & (t.mask + 1)) == 0; }
