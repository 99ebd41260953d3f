/*
 * Draws two library objects into the course frame. Each publishes the library, sets up its group's
 * polygons flat, then publishes the course again and restores the context's mode and flags, so
 * later course drawing keeps working. The arrow also swaps in its own camera and viewport centre.
 */
#include "game/render/draw/object_draw.h"

#include "game/render/draw/polygon_setup.h"
#include "game/render/raster/rect.h"
#include "game/world/math/angle_table.h"
#include "game/world/model/publish.h"

namespace {

bool ValidGroup(const SceneModel* m, int g) { return m && g >= 0 && g < static_cast<int>(m->groups.size()); }

// Polygons of the arrow drawn opaque; the rest are half-transparent.
bool ArrowOpaque(int i) { return i == 0 || i == 9 || i == 10 || i == 11 || i == 12; }

}  // namespace

void DrawArrow(RenderContext* c, SceneModel* library, int arrowGroup, SceneModel* course, int direction,
               uint16_t colour) {
  if (!ValidGroup(library, arrowGroup) || !c->viewport) return;
  Viewport* vp = c->viewport;
  ContextSetFlatColour(c, 0);
  ShadeRectangle(kArrowInsetLeft, kArrowInsetTop, kArrowInsetRight, kArrowInsetBottom);

  // The inset camera is placed along the main camera's level back direction, scaled by the view's
  // aspect, so the arrow's viewpoint follows the main camera's heading.
  const Camera saved = vp->camera;
  const float a = static_cast<float>(vp->width) / static_cast<float>(vp->height);
  Vec3 b = saved.back;
  b.y = 0;
  b = Normalise(b) * (23.9f * a);
  Camera inset{};
  CameraSet(&inset, Vec3{b.x, 8.86f * a, b.z}, Vec3{b.x, 20.0f, b.z}, Vec3{0, 0, 0});
  // The centre moves to the inset's middle, relative to the view's: for x, (187 + 236) / 2 =
  // 211.5, less half the width.
  ViewportSetCentre(vp, (kArrowInsetLeft + kArrowInsetRight) * 0.5f - vp->width * 0.5f,
                    (kArrowInsetTop + kArrowInsetBottom) * 0.5f - vp->height * 0.5f);
  BeginView(*vp, inset);
  // The direction is wrapped into [0, kAngleCount), so -1 becomes kAngleCount - 1.
  BeginObject(EulerRotation(0, ((direction % kAngleCount) + kAngleCount) % kAngleCount, 0));

  const int mode = c->mode, flags = c->flags;
  PublishModel(library);
  PolygonGroup& g = library->groups[static_cast<size_t>(arrowGroup)];
  // The colour is written into the library group itself and stays there after the call.
  g.flatColour = colour;
  ContextSetFlatColour(c, colour);
  for (int i = 0; i < g.polygonCount; ++i) {
    ContextSetMode(c, kModeFlat, ArrowOpaque(i) ? kFlagDepth : kFlagDepth | kFlagHalf);
    SetupFlat(c, g.firstPolygon + i, 1);
  }
  PublishModel(course);
  ContextSetMode(c, mode, flags);

  EndObject();
  // The centre, camera and view are restored so that drawing after the arrow uses the main view
  // again.
  ViewportSetCentre(vp, 0, 0);
  vp->camera = saved;
  BeginView(*vp, saved);
}

void DrawAimCircle(RenderContext* c, SceneModel* library, int circleGroup, SceneModel* course) {
  if (!ValidGroup(library, circleGroup)) return;
  const int mode = c->mode, flags = c->flags;
  PublishModel(library);
  const PolygonGroup& g = library->groups[static_cast<size_t>(circleGroup)];
  ContextSetMode(c, kModeFlat, kNoFlags);
  ContextSetFlatColour(c, static_cast<uint16_t>(g.flatColour));
  SetupFlat(c, g.firstPolygon, g.polygonCount);
  PublishModel(course);
  ContextSetMode(c, mode, flags);
}
