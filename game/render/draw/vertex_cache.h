// Each model vertex transformed, tested against the frustum planes and
// projected at most once between view changes (see ViewChanged), however
// many polygons share it. The results are exactly those of the clip path's
// projection, so a polygon drawn from them matches one drawn through it.
#pragma once

#include <cstdint>

#include "game/render/model/publish.h"

// Margin (world units) beyond which a corner counts as far outside a plane:
// far more than float rounding can move a point that clipping makes on an
// edge, so a polygon whose corners are all far outside one plane is one that
// clipping would have removed.
constexpr float kFarOutside = 0.05f;

struct CachedVertex {
  uint8_t outside;     // bit p: dot(normal p, vertex) < d (clipping moves it)
  uint8_t farOutside;  // bit p: below d by more than kFarOutside
  int x, y;            // truncated screen position
  float r;             // reciprocal depth
};

struct VertexCache {
  uint32_t* stamp;       // per vertex: the epoch its entry was made in
  CachedVertex* entry;
  uint32_t epoch;
};

// The cache brought up to the current view and published model; valid until
// the view changes (call it again for every run of polygons).
const VertexCache& VertexCacheForView();
// Fills the entry of `index` (out of line: the first use in a view).
const CachedVertex& ProjectVertex(const VertexCache& c, int index);

// The published model's vertex `index` in the current view.
inline const CachedVertex& CachedProjection(const VertexCache& c, int index) {
  return c.stamp[index] == c.epoch ? c.entry[index] : ProjectVertex(c, index);
}
