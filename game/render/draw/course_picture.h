// The course picture as the game screen composes it when the view has
// changed: sky, the land past the hole out to the horizon, course, the trees
// past the hole's own, aim circle, out-of-bounds markers, flag, wind arrow
// and the putting grid's points. The ball and its shadow go over it later.
#pragma once

#include <vector>

#include "game/render/raster/render_context.h"
#include "game/world/model/scene_model.h"

struct CourseScene {
  SceneModel* course = nullptr;
  SceneModel* library = nullptr;  // may be null: no circle, no arrow
  int mountainTexture = -1;
  int circleGroup = -1, arrowGroup = -1;
  std::vector<Vec3> obMarkers;  // ground points of the out-of-bounds markers
  int obMarkTexture = -1;
  SpriteRecord* holeflag = nullptr;
  bool showFlag = false;
  bool ballOnGreen = false;
  float ballToPin = 0;  // distance from the ball to the pin
  Vec3 gridCentre{0, 0, 0};
  int windDirection = 0;  // AngleTable index
  int windStrength = 0;   // no arrow when 0
};

// The context's mode, flags and sprite mode are the game's course settings
// (mode 2, flags 67, sprite mode 3); the course is published on return.
void ComposeCoursePicture(RenderContext* c, const CourseScene& s);
