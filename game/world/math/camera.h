// Camera and Viewport: where the 3D view looks from and how wide it sees.
#pragma once

#include "game/world/math/vec3.h"

// Eighteen floats in this order; the up reference is a point, not a direction.
struct Camera {
  Vec3 eye;
  Vec3 back;  // unit vector from the target towards the eye
  Vec3 up;
  Vec3 right;
  Vec3 target;
  Vec3 upRef;
};

// Eye (0, 0, 4), target (0, 0, 0), up reference (0, 4, 4).
Camera CameraDefault();
void CameraRebuild(Camera* c);
void CameraSet(Camera* c, Vec3 eye, Vec3 upRef, Vec3 target);
// Moves eye, target and up reference alike by right*a + up*b + back*c.
void CameraMove(Camera* c, float rightAmount, float upAmount, float backAmount);

struct Viewport {
  int width;
  int height;
  Camera camera;
  float f;      // lens factor
  float focal;  // width / f, in pixels
  float cx, cy;
  float halfA, halfB;  // frustum half-angles: atan(2 / f), atan(2W / (f H))
};

// 128 x 128, f = 2.0, centred, default camera.
Viewport ViewportNew();
void ViewportConfigure(Viewport* v, int width, int height, float f);
void ViewportSetCentre(Viewport* v, float xOffset, float yOffset);
