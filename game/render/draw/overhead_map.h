// The overhead map picture of a hole: the course seen straight down, fitted
// to the map's size and cut out of the view's back buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

struct OverheadMap {
  std::vector<uint16_t> pixels;  // width * height, RGB 5-6-5; empty when nothing fitted
  int width = 0, height = 0;
  int left = 0, top = 0, right = 0, bottom = 0;  // the fitted rectangle in the view
  Camera camera{};                               // the fitted camera (the game's overhead camera)
};

// Draws the course into the context's target (clearing it and the z-buffer)
// with mode 2, flags 67 and sprite mode 3, the groups of surface types 9,
// 14, 12 and 15 and all sprites hidden; the context's settings, the view's
// camera and the groups' flags are as before on return.
bool MakeOverheadMap(RenderContext* c, SceneModel* course, int mapWidth, int mapHeight, OverheadMap* out);
