// Transform: a 3x4 affine map in row-vector convention. m0..m8 are the 3x3
// by rows (rows 0-2 are the images of the x, y and z axes), m9..m11 the
// translation.
#pragma once

#include "game/world/math/vec3.h"

struct Transform {
  float m[12];
};

Transform TransformIdentity();
// A 3x3 (nine floats, by rows) with zero translation.
Transform TransformFrom3x3(const float r[9]);
inline Vec3 TransformPoint(const Transform& t, Vec3 p) {
  const float* m = t.m;
  return {p.x * m[0] + p.y * m[3] + p.z * m[6] + m[9], p.x * m[1] + p.y * m[4] + p.z * m[7] + m[10],
          p.x * m[2] + p.y * m[5] + p.z * m[8] + m[11]};
}
// The 3x3 part only (directions).
Vec3 RotatePoint(const Transform& t, Vec3 p);
// A first, then B.
Transform Compose(const Transform& a, const Transform& b);
// The rotation of three AngleTable indices (see EulerRotation).
Transform EulerRotation(int a, int b, int c);
// A followed by that rotation about the origin (translation rotated too).
Transform Rotate(const Transform& a, int ia, int ib, int ic);
// A followed by a uniform scaling (translation scaled too).
Transform UniformScale(const Transform& a, float s);
// Transpose of the 3x3 and translation -(t * transposed 3x3).
Transform RigidInverse(const Transform& a);
