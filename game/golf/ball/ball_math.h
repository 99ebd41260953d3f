// Single-precision lengths for the ball's hot paths: the step runs up to a
// thousand times a prediction, and its square roots are the C library's
// float ones.
#pragma once

#include <cmath>

#include "game/world/math/vec3.h"

inline float BallLength(Vec3 a) { return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z); }

// A zero vector is left unchanged.
inline Vec3 BallNormalise(Vec3 a) {
  const float l = BallLength(a);
  return l > 0 ? a * (1.0f / l) : a;
}

inline Vec3 BallSetLength(Vec3 a, float s) {
  const float l = BallLength(a);
  return l > 0 ? a * (s / l) : a;
}
