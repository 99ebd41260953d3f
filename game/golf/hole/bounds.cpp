// The hole's two limits: the course rectangle (the ball drops straight down
// outside it) and the out-of-bounds polygon (a ball at rest outside it is
// out of bounds).
#include <cmath>

#include "game/golf/hole/hole.h"

bool InsideCourseRect(const CourseRect& r, float x, float z) {
  return x >= r.xMin && x <= r.xMax && z >= r.zMin && z <= r.zMax;
}

bool InsideObPolygon(const ObVertex* v, int count, float x, float z) {
  // Far beyond any vertex (or not a number): outside, and no integer overflow.
  if (!(std::fabs(x) < 1e6f) || !(std::fabs(z) < 1e6f) || count < 3) return false;
  const int xi = static_cast<int>(x), zi = static_cast<int>(z);
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const int xa = v[i].x, za = v[i].z, xb = v[j].x, zb = v[j].z;
    if ((za > zi) == (zb > zi)) continue;
    // Where the edge crosses the row zi; the product stays exact in doubles.
    const double cross = xa + static_cast<double>(xb - xa) * (zi - za) / static_cast<double>(zb - za);
    if (xi < cross) inside = !inside;
  }
  return inside;
}

bool InsideObPolygon(const Hole& h, float x, float z) {
  return InsideObPolygon(h.ob.data(), static_cast<int>(h.ob.size()), x, z);
}
