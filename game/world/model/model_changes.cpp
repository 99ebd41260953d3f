/*
 * One file-level counter; NoteModelChange bumps it, and it wraps as unsigned.
 */
#include "game/world/model/model_changes.h"

namespace {

uint32_t g_modelChanges = 0;

}  // namespace

uint32_t ModelChangeCount() { return g_modelChanges; }

void NoteModelChange() { ++g_modelChanges; }
