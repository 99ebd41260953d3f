// Each model vertex transformed, tested against the frustum planes and
// projected at most once between view and model changes (ViewChanged,
// NoteModelChange), however many polygons share it. Vertices are projected
// a block of eight at a time (four or eight lanes abreast,
// vertex_project.h), before the first chunk of polygons that uses the block.
// The results are exactly those of the clip path's projection, so a polygon
// drawn from them matches one drawn through it.
#pragma once

#include <cstdint>

#include "game/world/model/publish.h"

// Margin (world units) beyond which a corner counts as far outside a plane:
// far more than float rounding can move a point that clipping makes on an
// edge, so a polygon whose corners are all far outside one plane is one that
// clipping would have removed.
constexpr float kFarOutside = 0.05f;

struct CachedVertex {
  int x, y;            // truncated screen position
  float r;             // reciprocal depth
  uint8_t outside;     // bit p: dot(normal p, vertex) < d (clipping moves it)
  uint8_t farOutside;  // bit p: below d by more than kFarOutside
  uint8_t intensity;   // the vertex's baked light
  uint8_t pad;
};
static_assert(sizeof(CachedVertex) == 16);

// Vertices projected together: a block's entries are made at once.
constexpr int kVertexBlockLog2 = 3;
constexpr int kVertexBlock = 1 << kVertexBlockLog2;

struct VertexCache {
  uint32_t* stamp;      // per block of kVertexBlock vertices: the epoch its entries were made in
  CachedVertex* entry;  // room for every vertex, rounded up to whole blocks
  uint32_t epoch;
};

// The cache brought up to the current view and published model; valid until
// the view changes (call it again for every run of polygons).
const VertexCache& VertexCacheForView();
// Fills the entries of block `block` (out of line: the first use in a view).
void ProjectBlock(const VertexCache& c, int block);

// Blocks brought up to the view at once (a chunk's, before its polygons), so
// that their vertices are then read with no test each.
inline void ProjectBlocks(const VertexCache& c, const int32_t* blocks, int count) {
  for (int k = 0; k < count; ++k)  // a chunk's blocks: at most its corners
    if (c.stamp[blocks[k]] != c.epoch) ProjectBlock(c, blocks[k]);
}
// The published model's vertex `index` in the current view, its block
// brought up to it.
inline const CachedVertex& ProjectedVertex(const VertexCache& c, int index) { return c.entry[index]; }
