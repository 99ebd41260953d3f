// Camera placement and the course picture.
#include "game/screens/golf/golf_view.h"

#include <cstring>

#include "game/golf/ball/lie_table.h"
#include "game/media/hash/name_hash.h"
#include "game/render/draw/course_picture.h"
#include "game/render/draw/view_mode.h"
#include "game/screens/golf/golf_ball_sprite.h"
#include "game/screens/golf/golf_figure.h"
#include "game/screens/golf/golf_paint.h"
#include "game/screens/golf/golf_state.h"
#include "game/world/model/publish.h"

namespace {

// Size of the course picture in pixels, used for copying it and for the map's row stride.
constexpr int kW = 240, kH = 320;

// Drops the height, so distances and directions are measured on the ground plane.
Vec3 Flat(Vec3 v) { return Vec3{v.x, 0, v.z}; }

// The aim circle lies on the ground at the aim point.
void MoveAimCircle(Hole& h) {
  const int g = h.objects.circleGroup;
  // A negative or out-of-range group index means there is no circle to move.
  if (g < 0 || g >= static_cast<int>(h.library.groups.size())) return;
  const PolygonGroup& group = h.library.groups[static_cast<size_t>(g)];
  Vec3 mn{}, mx{};
  if (!GroupBox(h.library, group, &mn, &mx)) return;
  const Vec3 centre = (mn + mx) * 0.5f;
  // The translation is taken from the group's current box, so moving it again gives the same place
  // rather than adding up. For example, aim.x 100 with box centre 98 moves the group by 2, and its
  // bottom is lifted 0.05 above the aim's ground height.
  Transform t = TransformIdentity();
  t.m[9] = h.aim.x - centre.x;
  t.m[10] = h.aimGround + 0.05f - mn.y;
  t.m[11] = h.aim.z - centre.z;
  TransformGroup(&h.library, group, t);
}

// The near-cup camera: low, a few yards from the cup on the ball's side.
Camera NearCupCamera(Vec3 cup, Vec3 ball) {
  Vec3 away = Flat(ball - cup);
  // A ball within 0.01 of the cup gives no direction, so the camera then sits 6 units along +z.
  // Otherwise it sits 6 units from the cup toward the ball, 1.6 units up.
  away = Length(away) > 0.01f ? SetLength(away, 6.0f) : Vec3{0, 0, 6};
  const Vec3 eye = cup + away + Vec3{0, 1.6f, 0};
  Camera c{};
  CameraSet(&c, eye, eye + Vec3{0, 10, 0}, cup);
  return c;
}

ViewPlacement Placement() {
  const RoundState& r = Golf.round;
  const Hole& h = Golf.hole;
  ViewPlacement in{};
  // The ball counts as flying only after launch, so before the swing completes the view still
  // looks at the aim.
  const bool flying = r.game.shot == ShotState::Flight && r.launched;
  in.ball = r.ball.position;
  in.aim = h.aim;
  if (flying) {
    // Following the ball: look on along the shot's line, not back at the aim.
    Vec3 line = Flat(h.aim - r.ball.launchPosition);
    // If the ball was launched at the aim point itself, the line falls back to -z.
    if (Length(line) < 0.01f) line = Vec3{0, 0, -1};
    in.aim = r.ball.position + SetLength(line, 60.0f);
  }
  in.pin = CupPosition(h);
  in.ballOnGreen = r.ball.lie == kLieGreen && !flying;
  // The camera is kept between 1 unit above the terrain's lowest point and 50 above its highest.
  in.clampMin = h.terrain.boxMin + Vec3{0, 1, 0};
  in.clampMax = h.terrain.boxMax + Vec3{0, 50, 0};
  in.preset = h.objects.preset;
  in.nearCup = NearCupCamera(in.pin, r.ball.position);
  in.holeMin = h.terrain.boxMin;
  in.holeMax = h.terrain.boxMax;
  return in;
}

void MakeMap() {
  // The map counts as valid only when it was made and has pixels, so DrawOverviewMap never copies
  // from an empty buffer.
  Golf.mapValid =
      MakeOverheadMap(&Golf.ctx, &Golf.hole.terrain, kMapWidth, kMapHeight, &Golf.map) && !Golf.map.pixels.empty();
}

}  // namespace

int CourseViewMode() {
  const uint8_t asked = Golf.round.game.cameraMode;
  // kCameraRedraw keeps the mode the picture was last drawn in; a mode of 0 means the player
  // camera.
  const int mode = asked == kCameraRedraw ? Golf.viewMode : asked;
  return mode == 0 ? kCameraPlayer : mode;
}

void UpdateCourseView() {
  RoundState& r = Golf.round;
  Hole& h = Golf.hole;
  if (r.loadFailed || h.route.empty()) return;
  if (!Golf.mapValid) MakeMap();
  const bool flying = r.game.shot == ShotState::Flight && r.launched;
  const int mode = CourseViewMode();
  // The picture is reused when nothing it shows has changed. During flight it is composed again
  // every update.
  if (Golf.viewValid && !flying && mode == Golf.viewMode && r.ball.position == Golf.viewBall && h.aim == Golf.viewAim)
    return;
  // The near-cup groups are hidden or shown only when the mode enters or leaves near-cup, not on
  // every compose.
  if ((mode == kCameraNearCup) != (Golf.viewMode == kCameraNearCup))
    SetNearCupGroupsHidden(&h.terrain, mode == kCameraNearCup);
  PlaceCamera(&Golf.viewport, mode, Placement());
  MoveAimCircle(h);
  CourseScene s;
  s.course = &h.terrain;
  s.library = &h.library;
  s.mountainTexture = h.objects.mountainTexture;
  // The aim circle is left out while the ball flies.
  s.circleGroup = flying ? -1 : h.objects.circleGroup;
  s.arrowGroup = h.objects.arrowGroup;
  s.obMarkers = h.obMarkers;
  s.obMarkTexture = h.objects.obMarkTexture;
  s.holeflag = h.objects.holeflag;
  s.showFlag = h.flagShown;
  // The putting grid needs the panel's grid on and the ball resting on the green.
  s.ballOnGreen = r.ball.lie == kLieGreen && Golf.panel.grid && !flying;
  s.ballToPin = DistanceToCup(h, r.ball.position);
  s.gridCentre = CupPosition(h);
  s.windDirection = h.wind.direction;
  s.windStrength = h.wind.strength;
  // DrawCourseView retargets the context each frame, so the target is set back to the view buffer
  // before composing.
  ContextSetTargetPixels(&Golf.ctx, Golf.view.data());
  ContextSetSpriteMode(&Golf.ctx, kSpriteDepth);
  ComposeCoursePicture(&Golf.ctx, s);
  ++Golf.composed;
  // Records what the picture was composed for; the early-return test compares against these
  // values.
  Golf.viewValid = true;
  Golf.viewMode = mode;
  Golf.viewBall = r.ball.position;
  Golf.viewAim = h.aim;
}

void DrawCourseView(uint16_t* dest) {
  // The frame is filled black when the view buffer is gone (after GolfLeave), the load failed or
  // the hole has no route.
  if (Golf.view.size() < static_cast<size_t>(kW) * kH || Golf.round.loadFailed || Golf.hole.route.empty()) {
    FillBox(dest, 0, 0, kW, kH, 0x0000);
    return;
  }
  // Copies the stored picture to dest and draws the figure and ball onto that copy. The stored
  // picture stays free of them, so a moving ball needs no recompose.
  std::memcpy(dest, Golf.view.data(), static_cast<size_t>(kW) * kH * 2);
  ContextSetTargetPixels(&Golf.ctx, dest);
  DrawGolferFigure(&Golf.ctx, Golf.figure, Golf.hole);
  // Once the ball is holed it is no longer drawn.
  if (!Golf.round.holed) DrawBallAndShadow(&Golf.ctx, &Golf.hole, Golf.round.ball);
  ContextSetTargetPixels(&Golf.ctx, Golf.view.data());
}

bool ProjectToScreen(float x, float y, float z, int* sx, int* sy) {
  const Transform v = ViewTransform(Golf.viewport.camera);
  const Vec3 p = TransformPoint(v, Vec3{x, y, z});
  // The camera looks along -z, so a point with z above -0.1 is behind it or too close to project.
  if (p.z > -0.1f) return false;
  const Projected pr = ProjectCamera(p);
  *sx = static_cast<int>(pr.sx);
  *sy = static_cast<int>(pr.sy);
  return true;
}

void DrawOverviewMap(uint16_t* dest) {
  if (!Golf.mapValid) return;
  const OverheadMap& map = Golf.map;
  // The copy is cut to the map rectangle when the made map is larger.
  const int w = map.width < kMapWidth ? map.width : kMapWidth;
  const int hgt = map.height < kMapHeight ? map.height : kMapHeight;
  for (int y = 0; y < hgt; ++y)
    std::memcpy(dest + (kMapTop + y) * kW + kMapLeft, map.pixels.data() + y * map.width, static_cast<size_t>(w) * 2);
  FrameBox(dest, kMapLeft - 1, kMapTop - 1, kMapLeft + w + 1, kMapTop + hgt + 1, 0xFFFF);
  const Vec3 mn = Golf.hole.terrain.boxMin, mx = Golf.hole.terrain.boxMax;
  auto toMap = [&](Vec3 p, int* px, int* py) {
    // Maps terrain x and z to fractions of the box, or to the middle when the box has no extent.
    // For example, box x from 0 to 200, p.x 50 and w 44 give px = 192 + 11 = 203.
    const float fx = mx.x > mn.x ? (p.x - mn.x) / (mx.x - mn.x) : 0.5f;
    const float fz = mx.z > mn.z ? (p.z - mn.z) / (mx.z - mn.z) : 0.5f;
    *px = kMapLeft + static_cast<int>(fx * static_cast<float>(w));
    *py = kMapTop + static_cast<int>(fz * static_cast<float>(hgt));
  };
  int bx = 0, by = 0, ax = 0, ay = 0;
  toMap(Golf.round.ball.position, &bx, &by);
  toMap(Golf.hole.aim, &ax, &ay);
  PlotLine(dest, bx, by, ax, ay, 0xFFE0);
  // A 3 by 3 box marks the ball, drawn after the line so the line's end stays under it.
  FillBox(dest, bx - 1, by - 1, bx + 2, by + 2, 0xFFFF);
}
