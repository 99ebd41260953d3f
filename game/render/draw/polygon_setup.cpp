#include "game/render/draw/polygon_setup.h"

#include "game/render/draw/chunk_cull.h"
#include "game/render/draw/vertex_cache.h"
#include "game/render/math/clip.h"
#include "game/render/model/publish.h"

namespace {

enum Attr { kNone = 0, kUV = 1, kIntensity = 2 };
enum After { kNothing, kLightMapIntensity, kSecondTexture };

// Corners of one polygon into the pool; the list gets the slot pointers.
void Fill(const PublishedModel& pm, const ModelPolygon& p, int attrs, ClipVertex** list) {
  PoolReset();
  for (int k = 0; k < p.count; ++k) {
    const VertexRef& ref = pm.refs[p.firstRef + k];
    const ModelVertex& v = pm.vertices[ref.vertex];
    ClipVertex* c = PoolAdd();
    c->x = v.x;
    c->y = v.y;
    c->z = v.z;
    c->u = c->v = c->a5 = c->a6 = 0;
    c->intensity = 0;
    if ((attrs & kUV) && ref.texCoord >= 0) {
      c->u = pm.texCoords[ref.texCoord].u;
      c->v = pm.texCoords[ref.texCoord].v;
    }
    if (attrs & kIntensity) c->intensity = static_cast<float>(v.intensity);
    list[k] = c;
  }
}

void AfterClip(const RenderContext* c, After after, ClipVertex** list, int n) {
  if (after == kNothing) return;
  const RenderSurface& s2 = c->slot2;
  const float sx = static_cast<float>(s2.width) / c->lightExtentX, sz = static_cast<float>(s2.height) / c->lightExtentZ;
  for (int i = 0; i < n; ++i) {
    ClipVertex* v = list[i];
    if (after == kSecondTexture) {
      v->a5 = (v->x - c->lightOriginX) * sx;
      v->a6 = (v->z - c->lightOriginZ) * sz;
    } else if (s2.pixels) {
      const int col = TruncClamp((v->x - c->lightOriginX) * static_cast<float>(s2.width) / c->lightExtentX, 1 << 30);
      const int row = TruncClamp((v->z - c->lightOriginZ) * static_cast<float>(s2.height) / c->lightExtentZ, 1 << 30);
      const uint32_t i2 = (static_cast<uint32_t>(row) * static_cast<uint32_t>(s2.width) + static_cast<uint32_t>(col)) & s2.mask;
      v->intensity = static_cast<float>((static_cast<const uint16_t*>(s2.pixels)[i2] & 31) * 8);
    } else {
      v->intensity = 0;
    }
  }
}

// A polygon wholly inside the view, drawn from its corners' cached
// projections: the same screen polygon the clip path would make.
void DrawInside(RenderContext* c, const PublishedModel& pm, const VertexCache& vc, const ModelPolygon& p, int attrs,
                ScreenPolygon* sp) {
  for (int k = 0; k < p.count; ++k) {
    const VertexRef& ref = pm.refs[p.firstRef + k];
    const CachedVertex& cv = CachedProjection(vc, ref.vertex);
    float u = 0, v = 0;
    if ((attrs & kUV) && ref.texCoord >= 0) {
      u = pm.texCoords[ref.texCoord].u;
      v = pm.texCoords[ref.texCoord].v;
    }
    const float zero = 0;
    sp->v[k] = ScreenVertex{cv.x, cv.y, cv.r, u * cv.r, v * cv.r, zero * cv.r, zero * cv.r, 0,
                            (attrs & kIntensity) ? pm.vertices[ref.vertex].intensity : 0};
  }
  c->filler(sp->v, p.count);
}

bool g_clipPathOnly = false;

// Every polygon through clipping and projection, the straightforward way.
void RunClipped(RenderContext* c, int first, int count, int attrs, After after) {
  const PublishedModel& pm = Published();
  ClipVertex* list[kMaxPolygonCorners];
  ClipVertex* clipped[kClipListMax];
  ScreenPolygon sp;
  for (int i = first; i < first + count; ++i) {
    const ModelPolygon& p = pm.polygons[i];
    if (!FrontFacing(p)) continue;
    Fill(pm, p, attrs, list);
    int n = ClipPolygon(list, p.count, clipped);
    if (n < 3 || n > kScreenPolygonMax) continue;
    AfterClip(c, after, clipped, n);
    for (int k = 0; k < n; ++k) ProjectClipVertex(*clipped[k], &sp.v[k]);
    c->filler(sp.v, n);
  }
}

void Run(RenderContext* c, int first, int count, int attrs, After after) {
  if (!c->filler) return;
  if (first < 0 || count <= 0 || first > Published().polygonCount - count) return;
  if (g_clipPathOnly) return RunClipped(c, first, count, attrs, after);
  const PublishedModel& pm = Published();
  const VertexCache& vc = VertexCacheForView();
  const Vec3 eye = View().clipEye;
  ScreenPolygon sp;
  const int end = first + count;
  for (int i = first; i < end; ++i) {
    if (i % kDrawChunk == 0 && ChunkOutside(i / kDrawChunk)) {
      i += kDrawChunk - 1;  // the loop's ++i moves to the next chunk
      continue;
    }
    const ModelPolygon& p = pm.polygons[i];
    const ModelVertex& v0 = pm.vertices[pm.refs[p.firstRef].vertex];
    if (!(Dot(pm.planes[p.plane].normal, Vec3{v0.x, v0.y, v0.z} - eye) < 0)) continue;  // as FrontFacing
    int anyOutside = 0, allFarOutside = 0xF;
    for (int k = 0; k < p.count; ++k) {
      const CachedVertex& cv = CachedProjection(vc, pm.refs[p.firstRef + k].vertex);
      anyOutside |= cv.outside;
      allFarOutside &= cv.farOutside;
    }
    if (allFarOutside) continue;  // clipping would leave nothing
    if (!anyOutside && after == kNothing) {
      DrawInside(c, pm, vc, p, attrs, &sp);
      continue;
    }
    RunClipped(c, i, 1, attrs, after);
  }
}

}  // namespace

void SetupClipPathOnly(bool on) { g_clipPathOnly = on; }

bool FrontFacing(const ModelPolygon& p) {
  const PublishedModel& pm = Published();
  const ModelVertex& v = pm.vertices[pm.refs[p.firstRef].vertex];
  const Vec3 eye = View().clipEye;
  return Dot(pm.planes[p.plane].normal, Vec3{v.x, v.y, v.z} - eye) < 0;
}

void SetupFlat(RenderContext* c, int first, int count) { Run(c, first, count, kNone, kNothing); }
void SetupTextured(RenderContext* c, int first, int count) { Run(c, first, count, kUV, kNothing); }
void SetupVertexLight(RenderContext* c, int first, int count) { Run(c, first, count, kUV | kIntensity, kNothing); }
void SetupLightMap(RenderContext* c, int first, int count) { Run(c, first, count, kUV, kLightMapIntensity); }
void SetupTwoTexture(RenderContext* c, int first, int count) { Run(c, first, count, kUV, kSecondTexture); }

PolygonSetup SetupFor(SetupKind kind) {
  static const PolygonSetup table[] = {SetupFlat, SetupTextured, SetupTwoTexture, SetupVertexLight, SetupLightMap};
  return table[static_cast<int>(kind)];
}
