/*
 * Implements the row-vector 3x4 transforms. Points multiply from the left, so "A then B"
 * multiplies A's rows by B's 3x3. Rotations are built from AngleTable indices. RigidInverse holds
 * only while the 3x3 is orthonormal.
 */
#include "game/world/math/transform.h"

#include "game/world/math/angle_table.h"

Transform TransformIdentity() { return Transform{{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0}}; }

Transform TransformFrom3x3(const float r[9]) {
  Transform t{};
  for (int i = 0; i < 9; ++i) t.m[i] = r[i];
  return t;
}

Vec3 RotatePoint(const Transform& t, Vec3 p) {
  const float* m = t.m;
  return {p.x * m[0] + p.y * m[3] + p.z * m[6], p.x * m[1] + p.y * m[4] + p.z * m[7],
          p.x * m[2] + p.y * m[5] + p.z * m[8]};
}

Transform Compose(const Transform& a, const Transform& b) {
  Transform r;
  // Row 3 is the translation, so A's translation is rotated by B as well; B's translation is then
  // added.
  for (int row = 0; row < 4; ++row) {
    const float* s = &a.m[row * 3];
    for (int c = 0; c < 3; ++c) r.m[row * 3 + c] = s[0] * b.m[c] + s[1] * b.m[3 + c] + s[2] * b.m[6 + c];
  }
  r.m[9] += b.m[9];
  r.m[10] += b.m[10];
  r.m[11] += b.m[11];
  return r;
}

Transform EulerRotation(int a, int b, int c) {
  float sa = SinIndex(a), ca = CosIndex(a), sb = SinIndex(b), cb = CosIndex(b), sc = SinIndex(c), cc = CosIndex(c);
  // All-zero indices give sines 0 and cosines 1, hence the identity.
  float r[9] = {cb * cc,
                sa * sb * cc + ca * sc,
                sa * sc - ca * sb * cc,
                -cb * sc,
                ca * cc - sa * sb * sc,
                ca * sb * sc + sa * cc,
                sb,
                -sa * cb,
                ca * cb};
  return TransformFrom3x3(r);
}

Transform Rotate(const Transform& a, int ia, int ib, int ic) { return Compose(a, EulerRotation(ia, ib, ic)); }

Transform UniformScale(const Transform& a, float s) {
  Transform r = a;
  // All twelve floats are scaled, the translation included.
  for (float& v : r.m) v *= s;
  return r;
}

Transform RigidInverse(const Transform& a) {
  Transform r;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) r.m[i * 3 + j] = a.m[j * 3 + i];
  // For example a pure translation (1,2,3) inverts to (-1,-2,-3).
  Vec3 t{a.m[9], a.m[10], a.m[11]};
  Vec3 rt = RotatePoint(r, t);
  r.m[9] = -rt.x;
  r.m[10] = -rt.y;
  r.m[11] = -rt.z;
  return r;
}
