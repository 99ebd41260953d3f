/*
 * Clips a world-space segment, projects it and draws it with the context's line routine.
 */
#include "game/render/draw/line3d.h"

#include "game/render/math/clip.h"

void Draw3DLine(RenderContext* c, Vec3 a, Vec3 b, int yOffset) {
  if (!c->line) return;
  PoolReset();
  ClipVertex* pa = PoolAdd();
  ClipVertex* pb = PoolAdd();
  *pa = ClipVertex{a.x, a.y, a.z, 0, 0, 0, 0, 0};
  *pb = ClipVertex{b.x, b.y, b.z, 0, 0, 0, 0, 0};
  ClipVertex* out[2];
  // Fewer than two clipped ends means the segment lies outside the view.
  if (ClipLine(pa, pb, out) < 2) return;
  ScreenVertex s0, s1;
  ProjectClipVertex(*out[0], &s0);
  ProjectClipVertex(*out[1], &s1);
  c->line(s0.x, s0.y + yOffset, s1.x, s1.y + yOffset);
}
