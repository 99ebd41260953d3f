/*
 * Draws sprites that face the camera. Each entry point transforms one point by the current
 * transform, takes r = -1/z, and sizes the sprite from focal * r. Blit turns that into a clipped
 * SpriteSpan for the context's blitter, which reads texture slot 1. DrawSpriteRecord selects the
 * record's texture and draws each of its points through DrawPointSprite. The sized and ground
 * variants clamp the size to SpriteLimits and return the drawn rectangle, or an empty one.
 */
#include "game/render/objects/billboard.h"

#include "game/world/model/publish.h"

namespace {

constexpr SpriteRect kEmpty{0, 0, 0, 0};

int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

bool NearLimitLifted(const RenderContext* c) { return (c->spriteMode & kSpriteNoNearLimit) != 0; }

uint16_t* ExtraFor(const RenderContext* c, uint16_t* extra) {
  // extra is passed on only when the sprite mode, ignoring the no-near-limit bit, has bit 4 or 8.
  return (c->spriteMode & ~kSpriteNoNearLimit & (4 | 8)) ? extra : nullptr;
}

// Places a w x h billboard whose bottom middle is at (sx, sy), clips it to
// the target and hands it to the current blitter.
SpriteRect Blit(RenderContext* c, float sx, float sy, int w, int h, float r, uint16_t* save) {
  const RenderVars& rv = Raster();
  if (w <= 0 || h <= 0 || !c->blitter || !rv.slot1.pixels || !rv.target.pixels) return kEmpty;
  // The texture step per pixel is the slot 1 width times 256, divided by the sprite size: a width
  // of 64 drawn 32 pixels wide gives 512, two texels per pixel.
  const int D = rv.slot1.width * 256;
  SpriteSpan s{};
  s.stepX = D / w;
  s.stepY = D / h;
  s.rowShift = rv.slot1.log2Width;
  s.r = r;
  s.save = save;
  const int isx = TruncPixel(sx), isy = TruncPixel(sy);
  // The bottom middle is at (isx, isy): with isx = 100 and w = 20, left is 90.
  int left = isx - w / 2, top = isy - h;
  s.right = left + w < rv.target.width ? left + w : rv.target.width;
  s.bottom = isy < rv.target.height ? isy : rv.target.height;
  if (left < 0) {
    // The texture start skips the clipped columns: left = -5 with stepX = 512 gives tx = 2560. The
    // product is formed in 64 bits so it cannot overflow.
    s.tx = static_cast<int>(static_cast<int64_t>(s.stepX) * -left);
    left = 0;
  }
  if (top < 0) {
    s.ty = static_cast<int>(static_cast<int64_t>(s.stepY) * -top);
    top = 0;
  }
  s.left = left;
  s.top = top;
  // A sprite wholly off the target returns empty without calling the blitter.
  if (s.left >= s.right || s.top >= s.bottom) return kEmpty;
  c->blitter(s);
  return {s.left, s.top, s.right, s.bottom};
}

}  // namespace

void DrawSpriteRecord(RenderContext* c, const SceneModel& m, const SpriteRecord& r) {
  ContextSelectSpriteTexture(c, r.texture + r.frameOffset);
  // If the texture could not be selected, slot1Index differs from the requested index.
  if (c->slot1Index != r.texture + r.frameOffset) return;  // no such texture: nothing to draw
  const int end = r.firstPoint + r.pointCount;
  // A point range outside the model's array is skipped entirely.
  if (r.firstPoint < 0 || end > static_cast<int>(m.spritePoints.size())) return;
  for (int i = r.firstPoint; i < end; ++i) {
    const SpritePoint& p = m.spritePoints[static_cast<size_t>(i)];
    DrawPointSprite(c, p.position, p.halfWidth, p.height);
  }
}

void DrawPointSprite(RenderContext* c, Vec3 point, float halfWidth, float height) {
  const Vec3 p = TransformPoint(View().current, point);
  const float r = -1.0f / p.z;
  // r above nearLimit means the point is too close, unless the mode lifts the limit.
  if (!NearLimitLifted(c) && r > c->nearLimit) return;
  const ViewState& v = View();
  const float k = v.focal * r;
  const int w = 2 * TruncPixel(k * halfWidth), h = TruncPixel(k * height);
  Blit(c, v.cx + p.x * k, v.cy - p.y * k, w, h, r, nullptr);
}

SpriteRect DrawSizedSprite(RenderContext* c, const SpritePoint& sp, const SpriteLimits& lim, uint16_t* extra) {
  const Vec3 p = TransformPoint(View().current, sp.position);
  const float r = -1.0f / p.z;
  // The test !(r > 0) also rejects NaN and points behind the eye.
  if (!(r > 0) || (!NearLimitLifted(c) && r > c->nearLimit)) return kEmpty;
  const ViewState& v = View();
  const float k = v.focal * r;
  const int w = Clamp(2 * TruncPixel(k * sp.halfWidth), lim.minWidth, lim.maxWidth);
  const int h = Clamp(TruncPixel(k * sp.height), lim.minHeight, lim.maxHeight);
  return Blit(c, v.cx + p.x * k, v.cy - p.y * k, w, h, r, ExtraFor(c, extra));
}

SpriteRect DrawGroundSprite(RenderContext* c, const SpritePoint& sp, const SpriteLimits& lim, uint16_t* extra) {
  const Vec3 p = TransformPoint(View().current, sp.position);
  // The negated test also rejects NaN and points less than 1 unit in front of the eye.
  if (!(p.z <= -1.0f)) return kEmpty;
  const ViewState& v = View();
  const float r = -1.0f / p.z;
  const float k = v.focal * r;
  const float sy = v.cy - p.y * k;
  // The far point lies height units along -z from the base. The sprite's pixel height is the
  // screen-y gap between base and far point, so it flattens as the view becomes more level.
  const Projected far = Project(sp.position + Vec3{0, 0, -sp.height});
  const int w = Clamp(2 * TruncPixel(k * sp.halfWidth), lim.minWidth, lim.maxWidth);
  const int h = Clamp(TruncPixel(sy - far.sy), lim.minHeight, lim.maxHeight);
  return Blit(c, v.cx + p.x * k, sy, w, h, r, ExtraFor(c, extra));
}
