// Runs of kDrawChunk consecutive polygons whose box lies wholly (by more
// than kFarOutside) outside one frustum plane: every polygon of such a run
// is one that clipping would remove, so drawing passes over the run. Also
// the chunks' back-face tests, four polygons at a time.
#pragma once

#include "game/render/math/view_state.h"
#include "game/world/model/publish.h"

// The published model's chunk boxes, facing tests and corners, rebuilt when its
// geometry changed; null when the model's arrays are not the published ones.
const DrawChunks* PublishedDrawChunks();

// The view's side planes made ready for box tests, once per run of polygons.
struct ChunkView {
  double n[4][3];
  double limit[4];  // the plane's d less a margin
  bool positive[4][3];
};
ChunkView ChunkViewOf(const FrustumPlanes& planes);

// Bit i set when polygon i of the chunk faces the eye (see FrontFacing).
uint32_t FrontFacingMask(const ChunkFacing& f, Vec3 eye);

// True when chunk `chunk` (inside dc) is outside one of the planes.
bool ChunkOutside(const DrawChunks& dc, int chunk, const ChunkView& view);
