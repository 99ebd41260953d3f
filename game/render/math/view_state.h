// The view of one frame: world-to-camera transform, frustum side planes,
// projection to pixels, and the vertex records that carry a polygon from
// the model through clipping to the span fillers.
#pragma once

#include <cstdint>

#include "game/world/math/camera.h"
#include "game/world/math/plane.h"
#include "game/world/math/transform.h"
#include "game/world/math/truncate.h"
#include "game/world/model/scene_model.h"

struct FrustumPlanes {
  Plane side[4];  // left, right, bottom, top edges of the screen
};

// A corner in the clip pool; which fields after z mean something depends on
// the polygon setup that filled it.
struct ClipVertex {
  float x, y, z;
  float u, v;
  float u2, v2;  // the second texture's coordinates: the light map's, or the other texture's
  float intensity;
};
static_assert(sizeof(ClipVertex) == 32);

// A projected corner: integer pixel position, reciprocal depth (positive in
// front) and attributes already multiplied by it; intensity is 0..255.
struct ScreenVertex {
  int x, y;
  float r;
  float ur, vr;
  float u2r, v2r;  // u2 and v2 times r
  int spare;
  int intensity;
};
static_assert(sizeof(ScreenVertex) == 36);

constexpr int kScreenPolygonMax = 20;
constexpr int kClipPoolSize = 25;
// The pool and the 20-vertex screen polygon hold a polygon of
// kMaxPolygonCorners after clipping against four planes.

struct ScreenPolygon {
  ScreenVertex v[kScreenPolygonMax];
  int count;
};

struct ViewState {
  Transform current;    // view, or view composed with an object's transform
  Transform view;       // world to camera
  float camToWorld[9];  // rows right, up, back
  Vec3 eye;
  FrustumPlanes planes;
  float focal, cx, cy;
  // What clipping and back-face tests use: the world eye and planes, or
  // both carried into an object's own space while an object is drawn.
  Vec3 clipEye;
  FrustumPlanes clipPlanes;
  int poolCount;
  ClipVertex pool[kClipPoolSize];
  // Changes whenever the view or the object drawn changes; with the
  // world's ModelChangeCount (another model published, vertices moved) it
  // tells when a vertex projected once can no longer be reused.
  uint32_t serial;
};

// The one view every drawing function reads (inline: read per vertex).
inline ViewState& View() {
  static constinit ViewState state{};
  return state;
}
// Marks every projection made so far as stale.
void ViewChanged();

Transform ViewTransform(const Camera& c);
// Computes the view transform, camera-to-world rotation, eye, side planes,
// and makes the view the current transform.
void BeginView(const Viewport& vp, const Camera& cam);
// Current transform = object followed by the view; eye and planes are
// carried into the object's space so clipping runs on untransformed vertices.
void BeginObject(const Transform& object);
// Back to the world: current = view, clip eye and planes = the world ones.
void EndObject();

struct Projected {
  float sx, sy;
  float z;
  float r;  // -1 / z
};
// p is already in camera space.
Projected ProjectCamera(Vec3 p);
// p in current-transform space.
Projected Project(Vec3 p);

Vec3 ScreenToWorld(const Viewport& vp, float px, float py, float depth);
// Unit direction from the eye through the pixel (the point at depth -1).
Vec3 ScreenRay(const Viewport& vp, float px, float py, Vec3* origin);
