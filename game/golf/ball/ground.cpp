/*
 * Answers the ball's terrain questions: a model query at the ball's x and z, a guarded lie lookup,
 * and the plane geometry that sets a ball onto a contact triangle.
 */
#include "game/golf/ball/ground.h"

#include <cmath>

#include "game/world/model/ground_query.h"

bool QueryGround(Ball* b) {
  GroundHit hit;
  // With no terrain or no hit, both indices become -1 so later lookups see no ground; groundPoint
  // keeps its old value.
  if (!b->terrain || !GroundQueryModel(*b->terrain, b->position.x, b->position.z, -1, &hit)) {
    b->groundTriangle = -1;
    b->groundGroup = -1;
    return false;
  }
  b->groundTriangle = hit.polygon;
  b->groundGroup = hit.group;
  b->groundPoint = hit.point;
  return true;
}

uint32_t GroupLie(const Ball& b, int group) {
  // A group outside the table, or no table at all, gives lie 0.
  return group >= 0 && group < b.groupCount && b.groupLie ? b.groupLie[group] : 0;
}

bool TrianglePlane(const Ball& b, int triangle, Plane* out) {
  if (!b.terrain || triangle < 0 || static_cast<size_t>(triangle) >= b.terrain->polygons.size()) return false;
  const int plane = b.terrain->polygons[static_cast<size_t>(triangle)].plane;
  // The polygon's plane index is checked too, so a bad index in the model returns false instead of
  // reading past the plane list.
  if (plane < 0 || static_cast<size_t>(plane) >= b.terrain->planes.size()) return false;
  *out = b.terrain->planes[static_cast<size_t>(plane)];
  return true;
}

int LargestAxis(Vec3 n) {
  const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
  // Ties favour y: x must be strictly largest, and z beats y only when strictly larger.
  if (ax > ay && ax > az) return 0;
  return az > ay ? 2 : 1;
}

Vec3 OntoPlane(const Plane& pl, Vec3 p, int axis) {
  const Vec3 n = pl.normal;
  switch (axis) {
    case 0:
      if (n.x != 0) p.x = (pl.d - n.y * p.y - n.z * p.z) / n.x;
      break;
    case 2:
      if (n.z != 0) p.z = (pl.d - n.x * p.x - n.y * p.y) / n.z;
      break;
    default:
      if (n.y != 0) p.y = (pl.d - n.x * p.x - n.z * p.z) / n.y;
      break;
  }
  return p;
}
