/*
 * Implements the out-of-line Vec3 helpers. The length-based ones return their input unchanged at
 * zero length rather than divide.
 */
#include "game/world/math/vec3.h"

#include <cmath>

Vec3 Vec3Min(Vec3 a, Vec3 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z}; }

Vec3 Vec3Max(Vec3 a, Vec3 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z}; }

float Length(Vec3 a) {
  float d = Dot(a, a);
  // A zero sum returns exactly 0 without taking a square root.
  if (d == 0.0f) return 0.0f;
  return static_cast<float>(std::sqrt(static_cast<double>(d)));
}

Vec3 Normalise(Vec3 a) {
  if (a.x == 0.0f && a.y == 0.0f && a.z == 0.0f) return a;
  float len = Length(a);
  if (len == 0.0f) return a;  // underflowed length: keep the vector rather than divide by 0
  return {a.x / len, a.y / len, a.z / len};
}

Vec3 SetLength(Vec3 a, float s) {
  float len = Length(a);
  if (len == 0.0f) return a;
  return a * (s / len);
}

float Distance(Vec3 a, Vec3 b) { return Length(b - a); }

// No square root is taken, and comparisons of squared distances order the same as plain ones.
float DistanceSquared(Vec3 a, Vec3 b) {
  Vec3 d = b - a;
  return Dot(d, d);
}
