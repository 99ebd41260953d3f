// Runs of kDrawChunk consecutive polygons whose box lies wholly (by more
// than kFarOutside) outside one frustum plane: every polygon of such a run
// is one that clipping would remove, so drawing passes over the run. Also
// the per-polygon facing tests, kept beside the boxes.
#pragma once

#include "game/render/model/publish.h"

// The published model's chunk boxes and facing tests, rebuilt when its
// geometry changed; null when the model's arrays are not the published ones.
const DrawChunks* PublishedDrawChunks();

// True when chunk `chunk` (inside dc) is outside one of the planes.
bool ChunkOutside(const DrawChunks& dc, int chunk, const FrustumPlanes& planes);
