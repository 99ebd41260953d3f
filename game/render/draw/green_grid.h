// The putting grid: N x N ground points of the green around a centre,
// laid out along the camera's right and forward axes.
#pragma once

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

// Points whose ground query fails keep their previous contents. N is held
// so that N * N fits the grid's 1000 points.
void SampleGreenGrid(RenderContext* c, const Camera& cam, SceneModel* m, int n, Vec3 centre);
// Lines between neighbouring grid points, in the flat colour.
void DrawGreenGrid(RenderContext* c);
