// Runs of kDrawChunk consecutive polygons whose box lies wholly (by more
// than kFarOutside) outside one frustum plane: every polygon of such a run
// is one that clipping would remove, so drawing passes over the run.
#pragma once

#include "game/render/model/publish.h"

// True when chunk `chunk` of the published model is outside the view. The
// chunk boxes are rebuilt when the model's geometry changed.
bool ChunkOutside(int chunk);
