/*
 * Places the camera for each view mode. EffectiveViewMode first turns the ball-on-green modes into
 * mode 7, and PlaceCamera then switches to a placement built from the ViewPlacement inputs. Most
 * ball-based modes start from BallCamera and are moved with CameraMove. Modes 1 and 9 then call
 * KeepEyeAboveGround, which lifts the eye off the ground that GroundQuery finds under it.
 * SetNearCupGroupsHidden is a separate toggle over a fixed list of surface types.
 */
#include "game/render/draw/view_mode.h"

#include <algorithm>
#include <cmath>

#include "game/world/model/ground_query.h"

namespace {

Vec3 Raised(Vec3 p, float h) { return {p.x, p.y + h, p.z}; }

void BallCamera(Camera* c, const ViewPlacement& in) {
  const Vec3 eye = Raised(in.ball, 4.5f);
  // The eye is 4.5 above the ball and the target is at the aim's x and z, 1 below eye height, so
  // the view looks almost level towards the aim; the second point, straight above the eye, keeps
  // world up at the top of the screen.
  const Vec3 target{in.aim.x, eye.y - 1.0f, in.aim.z};
  CameraSet(c, eye, Raised(eye, 10.0f), target);
}

// Top view: above and behind the middle of ball and aim, the aim up the screen.
void TopView(Camera* c, const ViewPlacement& in) {
  *c = in.preset;
  const Vec3 mid = (in.ball + in.aim) * 0.5f;
  Vec3 dir{in.aim.x - in.ball.x, 0, in.aim.z - in.ball.z};
  const float dist = Length(dir);
  // When ball and aim coincide there is no direction to normalise, so it falls back to -z and
  // avoids a division by zero.
  dir = dist > 0 ? dir * (1.0f / dist) : Vec3{0, 0, -1};
  // The height grows with the ball-to-aim distance but never drops below 20: a distance of 10
  // gives 20, and 50 gives 70.
  const float height = std::max(dist * 1.4f, 20.0f);
  // With a height of 20 the eye sits 7 behind the midpoint and 20 above it.
  const Vec3 eye = mid - dir * (height * 0.35f) + Vec3{0, height, 0};
  CameraSet(c, eye, eye + dir * 10.0f, mid);
}

// Landing view: high over the hole's middle, -z up the screen, the whole
// extent in sight; leaning towards the pin's side of the hole.
void LandingView(Camera* c, const ViewPlacement& in) {
  const Vec3 centre = (in.holeMin + in.holeMax) * 0.5f;
  const float extent = std::max(in.holeMax.x - in.holeMin.x, in.holeMax.z - in.holeMin.z);
  const Vec3 target = centre * 0.5f + in.pin * 0.5f;
  // With an extent of 100 the eye is 130 above the centre's height and 30 towards +z from the
  // target.
  const Vec3 eye{target.x, centre.y + extent * 1.1f + 20.0f, target.z + extent * 0.3f};
  CameraSet(c, eye, eye + Vec3{0, 0, -10}, target);
}

}  // namespace

int EffectiveViewMode(int mode, bool onGreen) {
  // The remap applies only on the green; mode 4 stays 4 either way.
  if (onGreen && (mode == 1 || mode == 2 || mode == 3 || mode == 9)) return 7;
  return mode;
}

void KeepEyeAboveGround(Camera* cam) {
  GroundHit hit;
  if (!GroundQuery(cam->eye.x, cam->eye.z, -1, &hit)) return;
  // This acts only when the ground is above, or within 0.5 below, the eye. With ground at 10 and
  // the eye at 10.2, the raise is 0.3, the eye goes to 10.5 and the target drops 0.9, so the view
  // tilts down.
  if (hit.point.y > cam->eye.y - 0.5f) {
    const float raise = hit.point.y + 0.5f - cam->eye.y;
    cam->eye.y = hit.point.y + 0.5f;
    cam->target.y -= 3.0f * raise;
    CameraRebuild(cam);
  }
}

bool PlaceCamera(Viewport* vp, int mode, const ViewPlacement& in) {
  Camera& c = vp->camera;
  switch (EffectiveViewMode(mode, in.ballOnGreen)) {
    case 1:
      BallCamera(&c, in);
      CameraMove(&c, 0, 1.0f, 12.0f);
      KeepEyeAboveGround(&c);
      return true;
    case 9: {
      BallCamera(&c, in);
      CameraMove(&c, 0, 1.0f, 12.0f);
      // The second move's last component is -0.6 times the eye-to-target distance as it stands
      // after the first move.
      CameraMove(&c, 0, 3.0f, -0.6f * Distance(c.eye, c.target));
      // The eye is clamped into the box. It is edited directly, so the camera is rebuilt, and the
      // ground check runs last, so it wins over the clamp.
      c.eye = Vec3Max(in.clampMin, Vec3Min(in.clampMax, c.eye));
      CameraRebuild(&c);
      KeepEyeAboveGround(&c);
      return true;
    }
    case 2:
    case 3:
      BallCamera(&c, in);
      CameraMove(&c, 0, 4.5f, 22.0f);
      return true;
    case 7:
      CameraSet(&c, Raised(in.ball, 2.75f), Raised(in.ball, 10.0f), Raised(in.aim, 0.8f));
      // This scales with the aspect ratio: a 240 by 320 view gives 7.42 * 0.75 = 5.565.
      CameraMove(&c, 0, 0, 7.42f * static_cast<float>(vp->width) / static_cast<float>(vp->height));
      return true;
    case 4:
      TopView(&c, in);
      return true;
    case 5:
      // The stored camera is copied as it is, with no ground check.
      c = in.nearCup;
      return true;
    case 6:
      LandingView(&c, in);
      return true;
    // Unknown modes leave the camera untouched.
    default:
      return false;
  }
}

void SetNearCupGroupsHidden(SceneModel* course, bool hidden) {
  static const int types[] = {9, 14, 16, 12, 15, 2, 6};
  // The count 7 must match the length of types.
  SetGroupsHidden(course, types, 7, hidden);
}
