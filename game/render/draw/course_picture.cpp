/*
 * Composes the course frame in a fixed order after clearing depth: sky strip, land past the hole,
 * the published course model, trees past the hole, aim circle, out-of-bounds markers, flag, then
 * the wind arrow or the putting grid points. The strip's panorama rows set the land's top row. The
 * land and trees come from a static cache that is rebuilt only when the model or the texture table
 * differs.
 */
#include "game/render/draw/course_picture.h"

#include "game/render/draw/draw_model.h"
#include "game/render/draw/green_grid.h"
#include "game/render/draw/horizon_land.h"
#include "game/render/draw/horizon_trees.h"
#include "game/render/draw/object_draw.h"
#include "game/render/draw/sky_strip.h"
#include "game/render/objects/billboard.h"
#include "game/world/model/publish.h"

namespace {
constexpr float kMarkerNear = 0.15f, kMarkerFar = 9999.0f, kLaterNear = 0.085f;
constexpr float kMarkerHalfWidth = 1.0f, kMarkerHeight = 1.5f;
constexpr int kFlagSpriteMode = kSpriteDepth | kSpriteNoNearLimit;

// What the land and trees past the hole are made from: the model (its
// geometry and sprites where they are) and the textures.
struct HorizonKey {
  // Data pointers and sizes are in the key, so a reallocated or resized polygon or sprite array
  // forces a rebuild even when geometryVersion is unchanged.
  const SceneModel* model = nullptr;
  uint64_t geometryVersion = 0;
  const ModelPolygon* polygons = nullptr;
  const SpriteRecord* sprites = nullptr;
  size_t polygonCount = 0, spriteCount = 0;
  Vec3 boxMin{0, 0, 0}, boxMax{0, 0, 0};
  const TextureTable* textures = nullptr;
  size_t textureCount = 0;
  bool operator==(const HorizonKey&) const = default;
};

// The land and trees past the hole, made again only when another hole (or
// the same one changed) is drawn: they take ground queries, too many for
// every frame.
const HorizonLand& HorizonOf(SceneModel& m, const TextureTable& t, const HorizonTrees** trees) {
  // Static: one cached land and tree set, whose storage the returned reference and *trees point
  // into until a call with another key rebuilds it.
  static HorizonKey key;
  static HorizonLand land;
  static HorizonTrees planted;
  const HorizonKey now{&m,
                       m.geometryVersion,
                       m.polygons.data(),
                       m.sprites.data(),
                       m.polygons.size(),
                       m.sprites.size(),
                       m.boxMin,
                       m.boxMax,
                       &t,
                       t.entries.size()};
  if (!(now == key)) {
    key = now;
    land = HorizonLandOf(m, t);
    planted = HorizonTreesOf(m, land);
  }
  *trees = &planted;
  return land;
}
}  // namespace

void ComposeCoursePicture(RenderContext* c, const CourseScene& s) {
  if (!s.course || !c->viewport) return;
  if (c->flags & kFlagDepth) ContextClearZBuffer(c);
  const int panoramaRows =
      DrawSkyStrip(c, c->viewport->camera, s.mountainTexture, static_cast<int>(HorizonRow(*c->viewport)));
  const HorizonTrees* trees = nullptr;
  // Without a texture table, trees stays null, so no trees are drawn below.
  if (c->textures)
    DrawHorizonLand(c, HorizonOf(*s.course, *c->textures, &trees), HorizonLandTopRow(*c->viewport, panoramaRows));
  PublishModel(s.course);
  DrawModel(c, s.course);
  if (trees && c->drawSpritesWithModel) DrawHorizonTrees(c, *trees);
  if (s.library) DrawAimCircle(c, s.library, s.circleGroup, s.course);

  c->nearLimit = kMarkerNear;
  c->farValue = kMarkerFar;
  if (!s.obMarkers.empty()) {
    ContextSelectSpriteTexture(c, s.obMarkTexture);
    // Only when the slot now holds the requested, non-negative texture.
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

  // On the green, a ballToPin of 17.9 truncates to 17 and gives a 20 x 20 grid, while 18.0 gives
  // 30 x 30 (900 points, under the 1000). Off the green, a 1 x 1 grid is sampled, and
  // DrawGreenGrid draws no lines for it.
  if (!s.ballOnGreen) {
    if (s.windStrength != 0 && s.library)
      DrawArrow(c, s.library, s.arrowGroup, s.course, s.windDirection, kArrowColour);
    SampleGreenGrid(c, c->viewport->camera, s.course, 1, s.gridCentre);
  } else {
    SampleGreenGrid(c, c->viewport->camera, s.course, static_cast<int>(s.ballToPin) < 18 ? 20 : 30, s.gridCentre);
  }
}
