// A generated hole: a rolling terrain of fairway, rough, a green and a pond,
// trees and the hole's marker sprites, its texture set and an object
// library with "arrow" and "circle", all written as files and loaded back
// through the real readers.
#pragma once

#include <vector>

#include "game/render/raster/render_context.h"
#include "game/world/math/camera.h"
#include "game/world/model/scene_model.h"
#include "game/world/model/texture_table.h"
#include "game/world/objects/hole_objects.h"
#include "tests/render/testkit/scene_files.h"

// cells across the hole; the hole is twice as long, so it has 4 * cells^2 triangles.
SceneSpec TerrainSpec(int cells, int trees);
float TerrainHeight(float x, float z);
SceneSpec LibrarySpec();
Bytes SceneTextureSet();
constexpr float kPinX = 0, kPinZ = -260;

struct LoadedScene {
  TextureTable textures;
  SceneModel course;
  SceneModel library;
  HoleObjects objects;
  Viewport viewport;
  RenderContext ctx;
  std::vector<uint16_t> target;
};

// Loads the generated hole into a 240 x 320 view with mode 2, flags 67 and
// sprite mode 3, as the game sets it. False if any reader refused the data.
bool LoadScene(LoadedScene* s, int cells, int trees, bool withTextures = true);
// The view from behind the tee towards the pin.
void LookDownTheHole(LoadedScene* s);
