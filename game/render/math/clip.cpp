/*
 * Clips polygons and segments against the view's four clipPlanes, in the vertices' own space, and
 * creates new corners in the shared pool through PoolAdd. ClipPolygon clips against one plane per
 * pass, alternating between two local buffers, and the last pass writes to out. ClipLine trims the
 * two end points plane by plane. ProjectClipVertex turns the corners that survive into screen
 * vertices.
 */
#include "game/render/math/clip.h"

static float PlaneDot(const Plane& p, const ClipVertex* c) {
  return p.normal.x * c->x + p.normal.y * c->y + p.normal.z * c->z;
}

static ClipVertex* Between(const ClipVertex* a, const ClipVertex* b, float t) {
  ClipVertex* n = PoolAdd();
  if (!n) return nullptr;
  const float* fa = &a->x;
  const float* fb = &b->x;
  float* fn = &n->x;
  // All 8 floats from x to intensity are interpolated as one contiguous array; t = 0 gives a.
  for (int i = 0; i < 8; ++i) fn[i] = fa[i] + (fb[i] - fa[i]) * t;
  return n;
}

int ClipPolygon(ClipVertex* const* list, int n, ClipVertex** out) {
  if (n < 3 || n > kClipListMax) return 0;
  ClipVertex* bufA[kClipListMax];
  ClipVertex* bufB[kClipListMax];
  const ViewState& v = View();
  ClipVertex* const* src = list;
  int count = n;
  for (int p = 0; p < 4; ++p) {
    const Plane& pl = v.clipPlanes.side[p];
    // Passes 0 and 2 write bufA, pass 1 writes bufB and pass 3 writes out, so a pass never writes
    // into its own source.
    ClipVertex** dst = (p == 3) ? out : ((p & 1) ? bufB : bufA);
    int m = 0;
    for (int i = 0; i < count; ++i) {
      ClipVertex* a = src[i];
      ClipVertex* b = src[i + 1 < count ? i + 1 : 0];
      float da = PlaneDot(pl, a), db = PlaneDot(pl, b);
      // A corner lying on the plane counts as inside.
      bool ina = da >= pl.d, inb = db >= pl.d;
      if (ina) {
        if (m >= kClipListMax) return 0;
        dst[m++] = a;
      }
      if (ina != inb) {
        // With da = 2, db = 6 and d = 3, t = 0.25.
        ClipVertex* c = Between(a, b, (pl.d - da) / (db - da));
        if (!c || m >= kClipListMax) return 0;
        dst[m++] = c;
      }
    }
    if (m < 3) return 0;
    src = dst;
    count = m;
  }
  return count;
}

int ClipLine(ClipVertex* a, ClipVertex* b, ClipVertex** out) {
  const ViewState& v = View();
  for (int p = 0; p < 4; ++p) {
    const Plane& pl = v.clipPlanes.side[p];
    float da = PlaneDot(pl, a), db = PlaneDot(pl, b);
    bool ina = da >= pl.d, inb = db >= pl.d;
    // When both ends are outside one plane, the whole segment is rejected.
    if (!ina && !inb) return 0;
    if (ina != inb) {
      ClipVertex* c = Between(a, b, (pl.d - da) / (db - da));
      if (!c) return 0;
      if (ina)
        b = c;
      else
        a = c;
    }
  }
  out[0] = a;
  out[1] = b;
  return 2;
}

void ProjectClipVertex(const ClipVertex& c, ScreenVertex* s) {
  Projected p = Project(Vec3{c.x, c.y, c.z});
  s->x = TruncPixel(p.sx);
  s->y = TruncPixel(p.sy);
  s->r = p.r;
  s->ur = c.u * p.r;
  s->vr = c.v * p.r;
  s->u2r = c.u2 * p.r;
  s->v2r = c.v2 * p.r;
  s->spare = 0;
  int i = TruncPixel(c.intensity);
  // The intensity is clamped: 300 becomes 255 and -4 becomes 0.
  s->intensity = i < 0 ? 0 : (i > 255 ? 255 : i);
}
