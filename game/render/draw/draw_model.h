// Drawing the published model: its groups from the last to the first, then
// its sprite records.
#pragma once

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

// Begins the view from the context's camera, calls the hook, draws the
// groups last to first and, when the context says so, the sprite records
// that are neither hidden nor drawn by the game. The model must be published.
void DrawModel(RenderContext* c, SceneModel* m);
// One group: skipped when hidden; water and the green switch the routines
// for their polygons; an untextured group is drawn flat in its flat colour.
void DrawGroup(RenderContext* c, const SceneModel& m, const PolygonGroup& g);
