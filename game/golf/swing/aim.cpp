// Default club, route aim and the player's aiming.
#include "game/golf/swing/aim.h"

#include <cmath>

#include "game/world/math/angle_table.h"

int DefaultClub(float cupDistance, const float playerDistance[kClubCount], int* unrounded) {
  const float d = std::trunc(cupDistance);
  int club = 0;
  // Scans from the highest index down, so the result is the highest-indexed club that reaches
  // beyond the distance.
  for (int c = 16; c >= 0; --c) {
    if (playerDistance[c] > d) {
      club = c;
      break;
    }
  }
  if (unrounded != nullptr) *unrounded = club;
  // Clearing bit 0 rounds an odd club down: 7 becomes 6, and 6 stays 6.
  return club & ~1;
}

Vec3 PlaceAimAtDistance(Vec3 ball, Vec3 aim, float distance) {
  Vec3 flat{aim.x - ball.x, 0, aim.z - ball.z};
  // A zero flat offset has no direction to scale along.
  if (Length(flat) == 0) return aim;
  flat = SetLength(flat, distance);
  return Vec3{ball.x + flat.x, ball.y, ball.z + flat.z};
}

Vec3 TurnAim(Vec3 ball, Vec3 aim, int angleIndex) {
  // The double modulo folds negative indices into range; e.g. -8 becomes kAngleCount - 8.
  const int i = ((angleIndex % kAngleCount) + kAngleCount) % kAngleCount;
  const float s = SinIndex(i), c = CosIndex(i);
  const float dx = aim.x - ball.x, dz = aim.z - ball.z;
  // Positive indices turn to the left as the player looks down the hole (-z).
  return Vec3{ball.x + dx * c + dz * s, aim.y, ball.z - dx * s + dz * c};
}

Vec3 AimFromMapTap(int x, int y, int left, int top, int right, int bottom, Vec3 terrainMin, Vec3 terrainMax) {
  const float w = static_cast<float>(right - left), h = static_cast<float>(bottom - top);
  // A rectangle with no width or height maps to the middle of the terrain on that axis.
  const float fx = w > 0 ? static_cast<float>(x - left) / w : 0.5f;
  const float fz = h > 0 ? static_cast<float>(y - top) / h : 0.5f;
  return Vec3{terrainMin.x + fx * (terrainMax.x - terrainMin.x), 0, terrainMin.z + fz * (terrainMax.z - terrainMin.z)};
}

bool AimFromRay(Vec3 origin, Vec3 ray, Vec3 ball, Vec3 viewDir, Vec3* out) {
  // A nearly horizontal ray has no usable crossing with the plane.
  if (std::fabs(ray.y) < 1e-6f) return false;
  const float t = (ball.y - origin.y) / ray.y;
  Vec3 p = origin + ray * t;
  const Vec3 flatView{viewDir.x, 0, viewDir.z};
  // A hit behind the ball along the flattened view, or behind the camera (t < 0), is reflected
  // through the ball.
  if (Dot(p - ball, flatView) < 0 || t < 0) p = ball + (ball - p);
  p.y = ball.y;
  *out = p;
  return true;
}
