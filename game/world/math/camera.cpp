/*
 * Keeps a camera's basis in step with its eye, target and up-reference points. Each setter or move
 * changes the points and then calls CameraRebuild. Viewports pair a camera with a size and lens
 * factor.
 */
#include "game/world/math/camera.h"

#include <cmath>

Camera CameraDefault() {
  Camera c{};
  CameraSet(&c, V3(0, 0, 4), V3(0, 4, 4), V3(0, 0, 0));
  return c;
}

void CameraRebuild(Camera* c) {
  c->back = Normalise(c->eye - c->target);
  // For the default camera: back (0,0,1), up hint (0,1,0), right (1,0,0), up (0,1,0).
  Vec3 up0 = Normalise(c->upRef - c->eye);
  c->right = Normalise(Cross(up0, c->back));
  c->up = Normalise(Cross(c->back, c->right));
}

void CameraSet(Camera* c, Vec3 eye, Vec3 upRef, Vec3 target) {
  c->eye = eye;
  c->upRef = upRef;
  c->target = target;
  CameraRebuild(c);
}

void CameraMove(Camera* c, float a, float b, float d) {
  Vec3 delta = c->right * a + c->up * b + c->back * d;
  c->eye += delta;
  c->target += delta;
  c->upRef += delta;
  CameraRebuild(c);
}

Viewport ViewportNew() {
  Viewport v{};
  v.camera = CameraDefault();
  ViewportConfigure(&v, 128, 128, 2.0f);
  ViewportSetCentre(&v, 0, 0);
  return v;
}

void ViewportConfigure(Viewport* v, int width, int height, float f) {
  v->width = width;
  v->height = height;
  v->f = f;
  // The default 128 wide with f 2 gives focal 64 pixels and halfA = halfB = atan(1), 45 degrees.
  v->focal = static_cast<float>(width) / f;
  v->halfA = static_cast<float>(std::atan(2.0 / f));
  v->halfB = height > 0 ? static_cast<float>(std::atan(2.0 * width / (static_cast<double>(f) * height))) : 0.0f;
}

void ViewportSetCentre(Viewport* v, float xOffset, float yOffset) {
  v->cx = static_cast<float>(v->width) * 0.5f + xOffset;
  v->cy = static_cast<float>(v->height) * 0.5f + yOffset;
}
