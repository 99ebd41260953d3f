// What a hole load prepares of the renderer's objects: the object library
// with its arrow and circle, the marker sprites of the hole model, the
// course's preset camera and the ground's texture coordinates.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/world/math/camera.h"
#include "game/world/model/scene_model.h"
#include "game/world/model/texture_table.h"

struct HoleObjects {
  int arrowGroup = -1, circleGroup = -1;  // in the library
  int mountainTexture = -1, obMarkTexture = -1;
  int ballTexture = -1, ball1Texture = -1, ball2Texture = -1;
  SpriteRecord* swing = nullptr;
  SpriteRecord* ball = nullptr;
  SpriteRecord* shadow = nullptr;
  SpriteRecord* holeflag = nullptr;
  SpriteRecord* holecup = nullptr;
  Camera preset{};
};

// The library bytes are the file "odata.bno" of the game folder. False
// (the hole load fails) when the library cannot be read or lacks "arrow"
// or "circle". Publishes the course on success.
bool PrepareHoleObjects(const uint8_t* libraryData, size_t librarySize, const TextureTable& textures,
                        SceneModel* course, SceneModel* library, Vec3 pin, HoleObjects* out);
