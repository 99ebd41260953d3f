// Trees past the hole's own: billboards of the kinds the hole's scenery has,
// scattered round the box its trees stand in and thinning out to none
// kTreeReach units beyond it, over the apron and the land past the model.
#pragma once

#include <vector>

#include "game/render/draw/horizon_land.h"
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

// Places the trees, standing on the model's ground where it is of the land's
// own kinds (never on a fairway, a green or water) or, past the model, on
// the land. None when the hole has no scenery or the land is not present.
HorizonTrees HorizonTreesOf(SceneModel& m, const HorizonLand& land);

// With the context's sprite mode (the course's: depth-tested and writing),
// in the view the course was drawn in.
void DrawHorizonTrees(RenderContext* c, const HorizonTrees& t);
