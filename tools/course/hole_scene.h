// One hole of a course file made ready to draw as the game draws it: the
// common texture set and the course's own ("EXTX"), the hole's terrain model
// with its ground texture coordinates, the object library's arrow and
// circle and the marker sprites, and the places a golfer looks from (tee,
// fairway, green). Used by `teeltool render` and the renderer benchmarks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/render/draw/course_picture.h"
#include "game/render/draw/view_mode.h"
#include "game/world/model/scene_model.h"
#include "game/world/model/texture_table.h"
#include "game/world/objects/hole_objects.h"

namespace course {

struct HoleScene {
  TextureTable textures;
  SceneModel model;
  SceneModel library;  // empty without an object library
  HoleObjects objects;
  bool haveObjects = false;
  float rect[4] = {0, 0, 0, 0};  // the course rectangle: z max, x min, z min, x max
  std::vector<Vec3> route;       // tee ... cup, on the ground
  int par = 0;
  HoleScene() = default;
  HoleScene(const HoleScene&) = delete;  // the objects point into the models
  HoleScene& operator=(const HoleScene&) = delete;
  ~HoleScene();
};

// Hole `number` (from 1) of the course file. commonTextures is a texture set
// or a data file holding "texture.raw" (empty: the course's own set only);
// library is the object library file (empty: no circle, arrow or flag set
// up, the markers are still kept off the model's drawing). False with
// *error. The hole's model is published on success.
bool LoadHoleScene(const std::vector<uint8_t>& courseFile, int number, const std::vector<uint8_t>& commonTextures,
                   const std::vector<uint8_t>& library, HoleScene* out, std::string* error);

// A texture set, or a data file (a RAR archive) whose "texture.raw" is one,
// added to the table. False with *error.
bool ReadCommonTextures(const std::vector<uint8_t>& bytes, TextureTable* t, std::string* error);

// A whole file of this computer, or empty bytes when it cannot be read.
std::vector<uint8_t> ReadWholeFile(const std::string& path);

enum class Spot { kTee, kFairway, kGreen };
const char* SpotName(Spot s);

// The ball and aim for a look from the spot: on the tee aiming down the
// route; on the fairway 55% of the way (at most 250 yards out) aiming on;
// on the green 7 yards short of the cup, aiming at it. The hole's extent is
// its course rectangle.
ViewPlacement PlacementAt(const HoleScene& s, Spot spot);

// The course picture as the game composes it for a ball at the placement:
// sky, course, trees, aim circle, flag, wind arrow (with wind), grid samples.
CourseScene SceneFor(HoleScene& s, const ViewPlacement& at, int windStrength);

}  // namespace course
