// Plane: a unit normal and an offset, for polygons, the ground and the view's edges.
#pragma once

#include "game/world/math/vec3.h"

// A point p is inside a plane when dot(normal, p) >= d.
struct Plane {
  Vec3 normal;
  float d;
};
