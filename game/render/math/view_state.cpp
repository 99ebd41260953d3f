/*
 * Fills the one shared ViewState. BeginView sets the world-to-camera transform, the
 * camera-to-world rows and the four side planes in world space. BeginObject and EndObject swap the
 * object's composed transform in and out, and carry the eye and planes into the object's space.
 * Each of these bumps the serial through ViewChanged, which marks cached projections stale.
 * Project maps points to pixels with r = -1/z, while ScreenToWorld and ScreenRay go the other way,
 * from the viewport's camera.
 */
#include "game/render/math/view_state.h"

#include <cmath>

Transform ViewTransform(const Camera& c) {
  Transform t;
  t.m[0] = c.right.x;
  t.m[1] = c.up.x;
  t.m[2] = c.back.x;
  t.m[3] = c.right.y;
  t.m[4] = c.up.y;
  t.m[5] = c.back.y;
  t.m[6] = c.right.z;
  t.m[7] = c.up.z;
  t.m[8] = c.back.z;
  // The translation is minus the eye's coordinate on each axis, so the eye maps to the origin.
  t.m[9] = -Dot(c.right, c.eye);
  t.m[10] = -Dot(c.up, c.eye);
  t.m[11] = -Dot(c.back, c.eye);
  return t;
}

static Vec3 CamToWorld(const float* r, Vec3 n) {
  // Rows right, up, back: world = n.x * right + n.y * up + n.z * back.
  return {n.x * r[0] + n.y * r[3] + n.z * r[6], n.x * r[1] + n.y * r[4] + n.z * r[7],
          n.x * r[2] + n.y * r[5] + n.z * r[8]};
}

void ViewChanged() { View().serial++; }

void BeginView(const Viewport& vp, const Camera& cam) {
  ViewState& v = View();
  ViewChanged();
  v.view = ViewTransform(cam);
  v.current = v.view;
  const float r[9] = {cam.right.x, cam.right.y, cam.right.z, cam.up.x,  cam.up.y,
                      cam.up.z,    cam.back.x,  cam.back.y,  cam.back.z};
  for (int i = 0; i < 9; ++i) v.camToWorld[i] = r[i];
  v.eye = cam.eye;
  v.focal = vp.focal;
  v.cx = vp.cx;
  v.cy = vp.cy;
  float sa = std::sin(vp.halfA), ca = std::cos(vp.halfA);
  float sb = std::sin(vp.halfB), cb = std::cos(vp.halfB);
  // These normals are in camera space, where the camera looks along -z; straight ahead, (0,0,-1),
  // has a positive dot product with each of them.
  const Vec3 normals[4] = {{sa, 0, -ca}, {-sa, 0, -ca}, {0, sb, -cb}, {0, -sb, -cb}};
  for (int i = 0; i < 4; ++i) {
    Vec3 n = CamToWorld(v.camToWorld, normals[i]);
    // The small offset added to eye·n puts the eye itself just outside every plane.
    v.planes.side[i] = {n, Dot(cam.eye, n) + 0.0001f};
  }
  v.clipEye = v.eye;
  v.clipPlanes = v.planes;
}

void BeginObject(const Transform& object) {
  ViewState& v = View();
  ViewChanged();
  v.current = Compose(object, v.view);
  // The inverse carries the world eye and plane normals into object space. Normals are only
  // rotated, and d is recomputed from the moved eye.
  Transform inv = RigidInverse(object);
  v.clipEye = TransformPoint(inv, v.eye);
  for (int i = 0; i < 4; ++i) {
    Vec3 n = RotatePoint(inv, v.planes.side[i].normal);
    v.clipPlanes.side[i] = {n, Dot(v.clipEye, n) + 0.0001f};
  }
}

void EndObject() {
  ViewState& v = View();
  ViewChanged();
  v.current = v.view;
  v.clipEye = v.eye;
  v.clipPlanes = v.planes;
}

Projected ProjectCamera(Vec3 p) {
  const ViewState& v = View();
  Projected out;
  // A point at z = -4 gives r = 0.25; r is positive in front of the eye.
  out.r = -1.0f / p.z;
  float k = v.focal * out.r;
  out.sx = v.cx + p.x * k;
  // Screen y grows downwards, hence the minus.
  out.sy = v.cy - p.y * k;
  out.z = p.z;
  return out;
}

Projected Project(Vec3 p) { return ProjectCamera(TransformPoint(View().current, p)); }

Vec3 ScreenToWorld(const Viewport& vp, float px, float py, float depth) {
  const Camera& c = vp.camera;
  // The depth is measured along back, so -1 is one unit in front of the eye.
  return c.eye + c.right * ((px - vp.cx) / vp.focal) + c.up * (-(py - vp.cy) / vp.focal) + c.back * depth;
}

Vec3 ScreenRay(const Viewport& vp, float px, float py, Vec3* origin) {
  if (origin) *origin = vp.camera.eye;
  return Normalise(ScreenToWorld(vp, px, py, -1.0f) - vp.camera.eye);
}
