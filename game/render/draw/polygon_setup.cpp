#include "game/render/draw/polygon_setup.h"

#include <algorithm>
#include <bit>

#include "game/render/draw/chunk_cull.h"
#include "game/render/draw/vertex_cache.h"
#include "game/render/math/clip.h"
#include "game/render/raster/fillers.h"
#include "game/render/raster/render_vars.h"
#include "game/world/model/publish.h"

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
    c->u = c->v = c->u2 = c->v2 = 0;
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
      v->u2 = (v->x - c->lightOriginX) * sx;
      v->v2 = (v->z - c->lightOriginZ) * sz;
    } else if (s2.pixels) {
      const int col = TruncClamp((v->x - c->lightOriginX) * static_cast<float>(s2.width) / c->lightExtentX, 1 << 30);
      const int row = TruncClamp((v->z - c->lightOriginZ) * static_cast<float>(s2.height) / c->lightExtentZ, 1 << 30);
      const uint32_t i2 =
          (static_cast<uint32_t>(row) * static_cast<uint32_t>(s2.width) + static_cast<uint32_t>(col)) & s2.mask;
      v->intensity = static_cast<float>((static_cast<const uint16_t*>(s2.pixels)[i2] & 31) * 8);
    } else {
      v->intensity = 0;
    }
  }
}

bool g_clipPathOnly = false;

// One front-facing polygon through clipping and projection.
void ClipAndDraw(RenderContext* c, const PublishedModel& pm, const ModelPolygon& p, int attrs, After after) {
  ClipVertex* list[kMaxPolygonCorners];
  ClipVertex* clipped[kClipListMax];
  ScreenPolygon sp;
  Fill(pm, p, attrs, list);
  const int n = ClipPolygon(list, p.count, clipped);
  if (n < 3 || n > kScreenPolygonMax) return;
  AfterClip(c, after, clipped, n);
  for (int k = 0; k < n; ++k) ProjectClipVertex(*clipped[k], &sp.v[k]);
  c->filler(sp.v, n);
}

// Every polygon through clipping and projection, the straightforward way.
void RunClipped(RenderContext* c, int first, int count, int attrs, After after) {
  const PublishedModel& pm = Published();
  for (int i = first; i < first + count; ++i)
    if (FrontFacing(pm.polygons[i])) ClipAndDraw(c, pm, pm.polygons[i], attrs, after);
}

// True when the walk would find no row with pixels in the target: every
// row and column it steps lies between the corners' extremes, and a
// polygon whose corners share one row has no rows at all.
inline bool CoversNoPixel(const CachedVertex* const* cv, int n, int width, int height) {
  int y0 = cv[0]->y, y1 = y0;
  for (int k = 1; k < n; ++k) {
    y0 = std::min(y0, cv[k]->y);
    y1 = std::max(y1, cv[k]->y);
  }
  if (y0 == y1 || y1 <= 0 || y0 >= height) return true;
  int x0 = cv[0]->x, x1 = x0;
  for (int k = 1; k < n; ++k) {
    x0 = std::min(x0, cv[k]->x);
    x1 = std::max(x1, cv[k]->x);
  }
  return x1 < 0 || x0 >= width;
}

// The same for a triangle.
inline bool TriangleCoversNoPixel(const CachedVertex& a, const CachedVertex& b, const CachedVertex& c, int width,
                                  int height) {
  const int y0 = std::min(std::min(a.y, b.y), c.y), y1 = std::max(std::max(a.y, b.y), c.y);
  if (y0 == y1 || y1 <= 0 || y0 >= height) return true;
  return std::max(std::max(a.x, b.x), c.x) < 0 || std::min(std::min(a.x, b.x), c.x) >= width;
}

// A corner of a polygon wholly inside the view from its cached projection:
// the screen vertex the clip path would make of it.
template <int kAttrs>
inline void SetScreenVertex(const TexCoord* texCoords, const VertexRef& ref, const CachedVertex& cv, ScreenVertex* sv) {
  const float r = cv.r;
  float u = 0, v = 0;
  if ((kAttrs & kUV) && ref.texCoord >= 0) {
    const TexCoord& t = texCoords[ref.texCoord];
    u = t.u;
    v = t.v;
  }
  const float zero = 0;
  *sv = ScreenVertex{cv.x, cv.y, r, u * r, v * r, zero * r, zero * r, 0, (kAttrs & kIntensity) ? cv.intensity : 0};
}

// A polygon wholly inside the view, drawn from its corners' cached
// projections: the same screen polygon the clip path would make.
template <int kAttrs>
inline void DrawInside(RenderContext* c, const TexCoord* texCoords, const VertexRef* refs,
                       const CachedVertex* const* cv, int n, ScreenVertex* sv) {
  for (int k = 0; k < n; ++k) SetScreenVertex<kAttrs>(texCoords, refs[k], *cv[k], &sv[k]);
  c->filler(sv, n);
}

// Triangles wholly inside the view wait here, as screen vertices, and go to
// the filler's list form together (one set-up for many); anything else the
// group draws first draws them, so the order stays the polygons' own.
struct TriangleQueue {
  static constexpr int kMax = kDrawChunk;
  explicit TriangleQueue(PolygonFiller filler) : one(filler), list(TriangleListFor(filler)) {}
  PolygonFiller one;
  TriangleListFiller list;
  int count = 0;
  ScreenVertex v[3 * kMax];  // written before it is read: left unset

  void Draw() {
    if (!count) return;
    if (list)
      list(v, count);
    else
      for (int k = 0; k < count; ++k) one(v + 3 * k, 3);  // at most kMax
    count = 0;
  }
  template <int kAttrs>
  void Add(const TexCoord* texCoords, const VertexRef* refs, const CachedVertex* const* cv) {
    ScreenVertex* sv = v + 3 * count;
    SetScreenVertex<kAttrs>(texCoords, refs[0], *cv[0], &sv[0]);
    SetScreenVertex<kAttrs>(texCoords, refs[1], *cv[1], &sv[1]);
    SetScreenVertex<kAttrs>(texCoords, refs[2], *cv[2], &sv[2]);
    if (++count == kMax) Draw();
  }
};

// A group's polygons all go to one filler, so short spans' colours may
// wait across polygons (FillBatchOpen); drawn when the group is done.
struct FillBatch {
  FillBatch() { FillBatchOpen(); }
  ~FillBatch() { FillBatchClose(); }
  FillBatch(const FillBatch&) = delete;
  FillBatch& operator=(const FillBatch&) = delete;
};

template <int kAttrs, After kAfter>
void Run(RenderContext* c, int first, int count) {
  if (!c->filler) return;
  if (first < 0 || count <= 0 || first > Published().polygonCount - count) return;
  const FillBatch batch;
  const DrawChunks* dc = PublishedDrawChunks();
  if (g_clipPathOnly || !dc) return RunClipped(c, first, count, kAttrs, kAfter);
  const PublishedModel& pm = Published();
  const VertexCache& vc = VertexCacheForView();
  const ViewState& view = View();
  const ChunkView chunkView = ChunkViewOf(view.clipPlanes);
  const Vec3 eye = view.clipEye;
  const int width = Raster().target.width, height = Raster().target.height;
  const PolygonCorners* corners = dc->corners.data();
  TriangleQueue queue(c->filler);
  ScreenPolygon sp;
  const CachedVertex* cv[kMaxPolygonCorners];
  const int end = first + count;
  for (int chunk = first / kDrawChunk; chunk * kDrawChunk < end; ++chunk) {
    if (ChunkOutside(*dc, chunk, chunkView)) continue;
    // The chunk's polygons inside [first, end) that face the eye.
    const int base = chunk * kDrawChunk;
    uint32_t todo = FrontFacingMask(dc->facing[static_cast<size_t>(chunk)], eye);
    if (first > base) todo &= ~0u << (first - base);
    if (end - base < kDrawChunk) todo &= (1u << (end - base)) - 1;
    if (!todo) continue;
    const uint32_t* blockRange = dc->blockStart.data() + chunk;
    ProjectBlocks(vc, dc->blocks.data() + blockRange[0], static_cast<int>(blockRange[1] - blockRange[0]));
    for (; todo; todo &= todo - 1) {
      const int i = base + std::countr_zero(todo);
      const PolygonCorners& pc = corners[i];
      const VertexRef* refs = pm.refs + pc.firstRef;
      int n, anyOutside, allFarOutside;
      if (pc.vertex[0] >= 0) {  // a triangle (nearly every polygon): no loop, no corner records
        n = 3;
        cv[0] = &ProjectedVertex(vc, pc.vertex[0]);
        cv[1] = &ProjectedVertex(vc, pc.vertex[1]);
        cv[2] = &ProjectedVertex(vc, pc.vertex[2]);
        anyOutside = cv[0]->outside | cv[1]->outside | cv[2]->outside;
        allFarOutside = cv[0]->farOutside & cv[1]->farOutside & cv[2]->farOutside;
      } else {
        n = pm.polygons[i].count;
        if (n < 3 || n > kMaxPolygonCorners) continue;  // as the clip path: refused
        anyOutside = 0;
        allFarOutside = 0xF;
        for (int k = 0; k < n; ++k) {
          cv[k] = &ProjectedVertex(vc, refs[k].vertex);
          anyOutside |= cv[k]->outside;
          allFarOutside &= cv[k]->farOutside;
        }
      }
      if (allFarOutside) continue;  // clipping would leave nothing
      if (anyOutside || kAfter != kNothing) {
        queue.Draw();
        ClipAndDraw(c, pm, pm.polygons[i], kAttrs, kAfter);
        continue;
      }
      if (n == 3 ? TriangleCoversNoPixel(*cv[0], *cv[1], *cv[2], width, height) : CoversNoPixel(cv, n, width, height))
        continue;
      if (n == 3) {
        queue.Add<kAttrs>(pm.texCoords, refs, cv);
      } else {
        queue.Draw();
        DrawInside<kAttrs>(c, pm.texCoords, refs, cv, n, sp.v);
      }
    }
  }
  queue.Draw();
}

}  // namespace

void SetupClipPathOnly(bool on) { g_clipPathOnly = on; }

bool FrontFacing(const ModelPolygon& p) {
  const PublishedModel& pm = Published();
  const ModelVertex& v = pm.vertices[pm.refs[p.firstRef].vertex];
  const Vec3 eye = View().clipEye;
  return Dot(pm.planes[p.plane].normal, Vec3{v.x, v.y, v.z} - eye) < 0;
}

void SetupFlat(RenderContext* c, int first, int count) { Run<kNone, kNothing>(c, first, count); }
void SetupTextured(RenderContext* c, int first, int count) { Run<kUV, kNothing>(c, first, count); }
void SetupVertexLight(RenderContext* c, int first, int count) { Run<kUV | kIntensity, kNothing>(c, first, count); }
void SetupLightMap(RenderContext* c, int first, int count) { Run<kUV, kLightMapIntensity>(c, first, count); }
void SetupTwoTexture(RenderContext* c, int first, int count) { Run<kUV, kSecondTexture>(c, first, count); }

PolygonSetup SetupFor(SetupKind kind) {
  static const PolygonSetup table[] = {SetupFlat, SetupTextured, SetupTwoTexture, SetupVertexLight, SetupLightMap};
  return table[static_cast<int>(kind)];
}
