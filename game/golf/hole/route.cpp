/*
 * Picks aim points along a hole's route. NearestRoutePoint finds the route point ahead whose
 * distance best matches, RoutePointAtDistance bisects the segment ending there, PointAtDistance
 * steps along a flat line, and SetAim stores an aim with the ground height under it.
 */
#include "game/golf/hole/route.h"

#include <cmath>

#include "game/world/model/ground_query.h"

int NearestRoutePoint(const Hole& h, Vec3 from, float distance) {
  const int n = static_cast<int>(h.route.size());
  int best = -1;
  float bestDiff = 1000.0f;
  for (int i = 0; i < n; ++i) {  // bounded by the route's length
    const Vec3 p = h.route[static_cast<size_t>(i)];
    // Only points with a smaller z than from are candidates; a NaN z also fails the test and is
    // skipped.
    if (!(p.z < from.z)) continue;
    const float diff = std::fabs(Distance(from, p) - distance);
    if (diff < bestDiff) {
      bestDiff = diff;
      best = i;
    }
  }
  // With no candidate, the last route point is returned.
  return best >= 0 ? best : n - 1;
}

Vec3 RoutePointAtDistance(const Hole& h, Vec3 from, float distance, int halvings) {
  if (h.route.empty()) return from;
  const int i = NearestRoutePoint(h, from, distance);
  // Index 0 has no segment before it to refine, so it is returned as is.
  if (i <= 0) return h.route[0];
  Vec3 a = h.route[static_cast<size_t>(i - 1)], b = h.route[static_cast<size_t>(i)];
  Vec3 mid = b;
  for (int k = 0; k < halvings && k < 32; ++k) {  // a float segment is exhausted long before 32
    mid = (a + b) * 0.5f;
    // Keep the half whose ends still enclose the wanted distance.
    const float da = Distance(from, a) - distance, dm = Distance(from, mid) - distance;
    // When a and mid are on the same side of the wanted distance, the crossing lies between mid
    // and b.
    if ((da <= 0) == (dm <= 0))
      a = mid;
    else
      b = mid;
  }
  return mid;
}

Vec3 PointAtDistance(Vec3 from, Vec3 toward, float distance) {
  Vec3 d{toward.x - from.x, 0, toward.z - from.z};
  if (d.x == 0 && d.z == 0) return from;
  d = Normalise(d);
  return {from.x + d.x * distance, from.y, from.z + d.z * distance};
}

void SetAim(Hole* h, Vec3 aim) {
  GroundHit hit;
  if (GroundQueryModel(h->terrain, aim.x, aim.z, -1, &hit)) aim.y = hit.point.y;
  h->aim = aim;
  h->aimGround = aim.y;
}
