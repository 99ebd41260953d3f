#include "game/render/draw/draw_model.h"

#include "game/media/hash/name_hash.h"
#include "game/render/draw/polygon_setup.h"
#include "game/render/objects/billboard.h"
#include "game/render/raster/fillers.h"

namespace {

uint32_t WaterHash() {
  static const uint32_t h = NameHash("water");
  return h;
}

uint32_t GreenHash() {
  static const uint32_t h = NameHash("green");
  return h;
}

}  // namespace

void DrawGroup(RenderContext* c, const SceneModel& m, const PolygonGroup& g) {
  (void)m;
  if (g.flags & kGroupHidden) return;
  int flags = c->flags;
  if (g.nameHash == WaterHash()) flags |= kFlagWater;
  if (g.nameHash == GreenHash()) flags &= ~kFlagVertexLight;
  if (flags != c->flags) ContextSetMode(c, c->mode, flags);
  if (g.texture < 0) {
    ContextSetFlatColour(c, static_cast<uint16_t>(g.flatColour));
    if (c->mode == kModeTextured) {
      // The textured routines have no texture to read here: flat colour,
      // with depth, stands in for them.
      const PolygonFiller saved = c->filler;
      c->filler = FillFlatDepthWrite;
      SetupFlat(c, g.firstPolygon, g.polygonCount);
      c->filler = saved;
    } else {
      SetupFlat(c, g.firstPolygon, g.polygonCount);
    }
  } else {
    ContextSelectTexture1(c, g.texture);
    // A texture index that names nothing selects nothing; drawing with the
    // previous group's texture would be wrong, so such a group is skipped.
    if (c->slot1Index == g.texture) SetupFor(c->setup)(c, g.firstPolygon, g.polygonCount);
  }
  // Not the flags from before: water and the green are undone by clearing
  // kFlagWater and setting kFlagVertexLight, which is the same for the
  // course's flags kFlagsLit.
  const int after = (c->flags & ~kFlagWater) | kFlagVertexLight;
  if (after != c->flags) ContextSetMode(c, c->mode, after);
}

void DrawModel(RenderContext* c, SceneModel* m) {
  if (!c->viewport) return;
  BeginView(*c->viewport, c->viewport->camera);
  if (c->hook && c->hookEnabled) c->hook(c);
  for (size_t i = m->groups.size(); i-- > 0;) DrawGroup(c, *m, m->groups[i]);
  if (!c->drawSpritesWithModel) return;
  for (const SpriteRecord& r : m->sprites)
    if (!(r.flags & (kGroupHidden | kGroupDrawnByGame))) DrawSpriteRecord(c, *m, r);
}
