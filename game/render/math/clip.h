// Clipping of polygons and lines against the four frustum side planes,
// through the 25-slot vertex pool of the view. Runs in world space (or an
// object's own space) before any per-vertex transform.
#pragma once

#include "game/render/math/view_state.h"

// Empties the pool; done at the start of every polygon and every line.
inline void PoolReset() { View().poolCount = 0; }
// The next free pool slot, or null when all 25 are used.
inline ClipVertex* PoolAdd() {
  ViewState& v = View();
  if (v.poolCount >= kClipPoolSize) return nullptr;
  return &v.pool[v.poolCount++];
}

// Clips the polygon whose corners are list[0..n-1] (pool slots) against the
// clip planes of the view. Writes the surviving corners to out (room for
// kClipListMax) and returns their count, or 0 when fewer than 3 remain or
// the pool ran out.
constexpr int kClipListMax = 40;
int ClipPolygon(ClipVertex* const* list, int n, ClipVertex** out);

// Clips the open segment a-b; returns 2 with the end points in out, or 0.
int ClipLine(ClipVertex* a, ClipVertex* b, ClipVertex** out);

// Projects a clipped corner (in current-transform space) into a screen
// vertex: x, y truncated, r = -1/z, u, v and the extra attributes times r,
// intensity as an integer, not divided.
void ProjectClipVertex(const ClipVertex& c, ScreenVertex* s);
