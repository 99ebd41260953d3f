// A count of changes to the published model's geometry, so that whatever
// keeps results made from the vertices (the renderer's projections) knows
// when to make them again.
#pragma once

#include <cstdint>

uint32_t ModelChangeCount();
// Called by every publication and every move of a model's vertices.
void NoteModelChange();
