// The plan of one hole on the ground: the route from tee to cup, the green,
// bunkers, water, fairway, path, the out-of-bounds line and the course
// rectangle, and from these the material and the height at any point.
// Holes run towards decreasing z; the tee is near the top of the rectangle.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/course/course_def.h"

namespace course {

struct Vec2 {
  double x, z;
};

// A wobbly ellipse: greens, bunkers and ponds.
struct Blob {
  Vec2 centre{0, 0};
  double rx = 1, rz = 1, angle = 0;
  double wobble[3] = {0, 0, 0}, phase[3] = {0, 0, 0};
  // Yards inside the edge (negative outside), approximately.
  double Inside(Vec2 p) const;
};

// A creek running across the hole.
struct Creek {
  double z = 0, halfWidth = 0, amplitude = 0, phase = 0;
  double Inside(Vec2 p) const;  // yards inside the banks, negative outside
};

struct HoleLayout {
  HoleDef def;
  uint32_t seed = 0;
  std::vector<Vec2> corners;  // tee, dogleg corners, cup
  Vec2 tee{0, 0}, cup{0, 0};
  double length = 0;  // along the corners
  Blob green;
  Vec2 greenSlope{0, 0};  // height change per yard on the green
  std::vector<Blob> bunkers;
  std::vector<Blob> ponds;
  bool hasCreek = false;
  Creek creek;
  double fairStart = 0;  // along-route distance where the fairway begins
  double fairHalf = 18;
  double pathOffset = 40;  // the path's sideways offset from the route
  double tilt = 0;         // height gain per yard towards +z
  double obOffset = 70;
  double rect[4] = {0, 0, 0, 0};  // CourseRect: z max, x min, z min, x max
  std::vector<Vec2> ob;           // out-of-bounds polygon, closed
  double waterLevel = -1000;      // none until the water is placed

  // Along-route distance of the nearest route point and the distance to it.
  void RouteCoords(Vec2 p, double* along, double* away) const;
  double RouteX(double z) const;  // the route's x where it crosses z
  int MaterialAt(Vec2 p) const;
  double HeightAt(Vec2 p) const;
  // True where a tree may stand, with the chance of one in a 7-yard cell.
  double TreeChance(Vec2 p) const;
  double WaterInside(Vec2 p) const;  // yards inside the nearest water, negative outside

 private:
  double RawHeight(Vec2 p) const;
  double FairHalfAt(double along) const;
  double PathInside(Vec2 p) const;
};

HoleLayout PlanHole(const HoleDef& def, uint32_t courseSeed);

}  // namespace course
