// Vec3: the single-precision 3D vector every piece of geometry is built on.
// Square roots are taken in double precision so results match on every build.
#pragma once

struct Vec3 {
  float x, y, z;
};

inline Vec3 V3(float x, float y, float z) { return Vec3{x, y, z}; }
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3& operator+=(Vec3& a, Vec3 b) {
  a.x += b.x;
  a.y += b.y;
  a.z += b.z;
  return a;
}
inline Vec3& operator*=(Vec3& a, float s) {
  a.x *= s;
  a.y *= s;
  a.z *= s;
  return a;
}
inline bool operator==(Vec3 a, Vec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Vec3Min(Vec3 a, Vec3 b);
Vec3 Vec3Max(Vec3 a, Vec3 b);

// Exactly 0 when dot(a, a) is 0.
float Length(Vec3 a);
// A zero vector is left unchanged.
Vec3 Normalise(Vec3 a);
// a * (s / length(a)); a zero vector is left unchanged.
Vec3 SetLength(Vec3 a, float s);
float Distance(Vec3 a, Vec3 b);
float DistanceSquared(Vec3 a, Vec3 b);
