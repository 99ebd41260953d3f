/*
 * Renders a course from straight above into the context's 16-bit target and cuts the course's
 * on-screen rectangle out as a map picture. Fit projects the model's two box corners through a
 * candidate camera and reports their rectangle. MakeOverheadMap places a camera over the box
 * centre and steps it one unit per pass until the box's fit state flips. It then draws only the
 * course, with some groups hidden, and restores every setting it changed. Last, it copies the part
 * of the rectangle that lies inside the target.
 */
#include "game/render/draw/overhead_map.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/render/draw/draw_model.h"
#include "game/world/model/publish.h"

namespace {

// The fit walks the camera one unit per pass; a box that never changes its
// fit state (degenerate or non-finite) must not hang the game.
constexpr int kMaxFitPasses = 4000;

struct Corners {
  int left, top, right, bottom;
  bool fits;
};

// Fits only when the corners' spread is strictly below w by h. The edges come from the truncated
// corners, ordered by min/max; for example, sx values 10.7 and 3.2 give a spread of 7.5, left 3
// and right 10.
Corners Fit(const Viewport& vp, const Camera& cam, const SceneModel& m, int w, int h) {
  BeginView(vp, cam);
  const Projected a = Project(m.boxMin), b = Project(m.boxMax);
  const float dx = std::fabs(a.sx - b.sx), dy = std::fabs(a.sy - b.sy);
  Corners c;
  c.fits = dx < static_cast<float>(w) && dy < static_cast<float>(h);
  const int x0 = TruncPixel(a.sx), x1 = TruncPixel(b.sx), y0 = TruncPixel(a.sy), y1 = TruncPixel(b.sy);
  c.left = std::min(x0, x1);
  c.right = std::max(x0, x1);
  c.top = std::min(y0, y1);
  c.bottom = std::max(y0, y1);
  return c;
}

}  // namespace

bool MakeOverheadMap(RenderContext* c, SceneModel* course, int mapWidth, int mapHeight, OverheadMap* out) {
  *out = OverheadMap{};
  if (!c->viewport || !c->target.pixels || c->target.bpp != 16) return false;
  Viewport& vp = *c->viewport;
  const Camera saved = vp.camera;

  const Vec3 centre = (course->boxMin + course->boxMax) * 0.5f;
  Camera cam{};
  CameraSet(&cam, centre + Vec3{0, 10, 0}, centre + Vec3{0, 10, -10}, centre);
  // A box that fits at the start is stepped by -1 until it no longer fits; one that does not fit
  // is stepped by +1 until it does. So last is the first rectangle past the change.
  Corners first = Fit(vp, cam, *course, mapWidth, mapHeight), last = first;
  for (int pass = 0; pass < kMaxFitPasses; ++pass) {
    CameraMove(&cam, 0, 0, last.fits ? -1.0f : 1.0f);
    Corners next = Fit(vp, cam, *course, mapWidth, mapHeight);
    if (next.fits != first.fits) {
      last = next;
      break;
    }
    last = next;
  }
  out->camera = cam;

  // Draw the course alone, from the fitted camera.
  const int mode = c->mode, flags = c->flags, spriteMode = c->spriteMode, sprites = c->drawSpritesWithModel;
  // SetGroupsHidden changes the groups' flags, so they are saved here and written back after the
  // draw.
  std::vector<uint32_t> groupFlags;
  for (const auto& g : course->groups) groupFlags.push_back(g.flags);
  static const int hiddenTypes[] = {9, 14, 12, 15};
  SetGroupsHidden(course, hiddenTypes, 4, true);
  c->drawSpritesWithModel = 0;
  ContextSetMode(c, kModeTextured, kFlagsLit);
  ContextSetSpriteMode(c, kSpriteDepth);
  // Clears width*height pixels of two bytes each to zero before the draw.
  std::memset(c->target.pixels, 0, static_cast<size_t>(c->target.width) * c->target.height * 2);
  ContextClearZBuffer(c);
  vp.camera = cam;
  PublishModel(course);
  DrawModel(c, course);
  for (size_t i = 0; i < course->groups.size(); ++i) course->groups[i].flags = groupFlags[i];
  c->drawSpritesWithModel = sprites;
  ContextSetMode(c, mode, flags);
  ContextSetSpriteMode(c, spriteMode);
  vp.camera = saved;

  // The reported rectangle stays unclipped; only the copy is held to the target's bounds.
  const int l = std::max(last.left, 0), t = std::max(last.top, 0);
  const int r = std::min(last.right, c->target.width), b = std::min(last.bottom, c->target.height);
  out->left = last.left;
  out->top = last.top;
  out->right = last.right;
  out->bottom = last.bottom;
  // A rectangle wholly off the target returns false, with its edges set but no pixels.
  if (r <= l || b <= t) return false;
  out->width = r - l;
  out->height = b - t;
  out->pixels.resize(static_cast<size_t>(out->width) * out->height);
  const uint16_t* src = static_cast<const uint16_t*>(c->target.pixels);
  // Each map row comes from target row t+y, starting at column l, with the target's width as the
  // stride.
  for (int y = 0; y < out->height; ++y)
    std::memcpy(&out->pixels[static_cast<size_t>(y) * out->width], src + static_cast<long>(t + y) * c->target.width + l,
                static_cast<size_t>(out->width) * 2);
  return true;
}
