// ViewMode: where the game screen puts the camera before each static
// render of the course.
#pragma once

#include "game/world/math/camera.h"
#include "game/world/model/preset_camera.h"
#include "game/world/model/scene_model.h"

struct ViewPlacement {
  Vec3 ball;                // the current ball position
  Vec3 aim;                 // the point the player aims at
  Vec3 pin;                 // the cup
  bool ballOnGreen;         // lie 1: modes 1, 2, 3 and 9 become mode 7
  Vec3 clampMin, clampMax;  // the box mode 9 keeps the eye in
  Camera preset;            // the course's preset camera (mode 4 starts from it)
  Camera nearCup;           // the camera the game keeps for mode 5
  Vec3 holeMin, holeMax;    // the hole's extent (mode 6)
};

// Mode after the green rule.
int EffectiveViewMode(int mode, bool ballOnGreen);
// Places the camera of vp for the mode; the ground under the eye comes from
// the published model. False for an unknown mode (camera unchanged).
bool PlaceCamera(Viewport* vp, int mode, const ViewPlacement& in);
// Keeps the eye 0.5 above the ground under it, lowering the target by three
// times the raise. No ground under the eye: nothing changes.
void KeepEyeAboveGround(Camera* cam);

// The near-cup view hides the groups of surface types 9, 14, 16, 12, 15, 2
// and 6 while it is shown.
void SetNearCupGroupsHidden(SceneModel* course, bool hidden);
