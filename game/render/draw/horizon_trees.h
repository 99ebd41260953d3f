// Trees past the hole's own: billboards of the kinds the hole's scenery has,
// scattered round the box its trees stand in and thinning out to none
// kTreeReach units beyond it, over the apron and the land past the model.
#pragma once

#include <vector>

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

constexpr float kTreeReach = 240.0f;

struct HorizonTrees {
  struct Kind {
    int texture = -1;
    float halfWidth = 0, height = 0;
    std::vector<Vec3> points;
  };
  std::vector<Kind> kinds;  // at most kTreeKinds, the hole's most planted first
};

// Places the trees, standing on the model's ground (not its water) or, past
// it, on the land at landHeight. None when the hole has no scenery.
HorizonTrees HorizonTreesOf(SceneModel& m, float landHeight);

// With the context's sprite mode (the course's: depth-tested and writing),
// in the view the course was drawn in.
void DrawHorizonTrees(RenderContext* c, const HorizonTrees& t);
