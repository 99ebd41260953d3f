#include "game/render/draw/course_picture.h"

#include "game/render/draw/draw_model.h"
#include "game/render/draw/green_grid.h"
#include "game/render/draw/object_draw.h"
#include "game/render/draw/sky_strip.h"
#include "game/render/objects/billboard.h"
#include "game/world/model/publish.h"

namespace {
constexpr float kMarkerNear = 0.15f, kMarkerFar = 9999.0f, kLaterNear = 0.085f;
constexpr float kMarkerHalfWidth = 1.0f, kMarkerHeight = 1.5f;
constexpr int kFlagSpriteMode = kSpriteDepth | kSpriteNoNearLimit;
}  // namespace

void ComposeCoursePicture(RenderContext* c, const CourseScene& s) {
  if (!s.course || !c->viewport) return;
  if (c->flags & kFlagDepth) ContextClearZBuffer(c);
  DrawSkyStrip(c, c->viewport->camera, s.mountainTexture);
  PublishModel(s.course);
  DrawModel(c, s.course);
  if (s.library) DrawAimCircle(c, s.library, s.circleGroup, s.course);

  c->nearLimit = kMarkerNear;
  c->farValue = kMarkerFar;
  if (!s.obMarkers.empty()) {
    ContextSelectSpriteTexture(c, s.obMarkTexture);
    if (c->slot1Index == s.obMarkTexture && s.obMarkTexture >= 0)
      for (const Vec3& p : s.obMarkers) DrawPointSprite(c, p, kMarkerHalfWidth, kMarkerHeight);
  }
  c->nearLimit = kLaterNear;

  if (s.showFlag && s.holeflag) {
    const int spriteMode = c->spriteMode;
    ContextSetSpriteMode(c, kFlagSpriteMode);
    DrawSpriteRecord(c, *s.course, *s.holeflag);
    ContextSetSpriteMode(c, spriteMode);
  }

  if (!s.ballOnGreen) {
    if (s.windStrength != 0 && s.library)
      DrawArrow(c, s.library, s.arrowGroup, s.course, s.windDirection, kArrowColour);
    SampleGreenGrid(c, c->viewport->camera, s.course, 1, s.gridCentre);
  } else {
    SampleGreenGrid(c, c->viewport->camera, s.course, static_cast<int>(s.ballToPin) < 18 ? 20 : 30, s.gridCentre);
  }
}
