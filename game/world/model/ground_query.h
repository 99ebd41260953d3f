// The ground under a point: the highest upward-facing polygon of the
// published model whose x/z outline holds the point, optionally only within
// one group. Used by the ball physics every step, the camera placement and
// the putting grid, so it goes through a uniform x/z grid built at
// publication.
#pragma once

#include "game/world/model/scene_model.h"

struct GroundHit {
  int polygon;  // index into the model's polygons
  int group;    // index of the group holding it
  Vec3 point;   // (x, ground height, z)
  Plane plane;  // the polygon's plane (unit normal and offset)
};

// group < 0: any group. False when no ground lies under (x, z).
bool GroundQuery(float x, float z, int group, GroundHit* hit);
bool GroundQueryModel(SceneModel& m, float x, float z, int group, GroundHit* hit);

void BuildGroundGrid(SceneModel* m);
