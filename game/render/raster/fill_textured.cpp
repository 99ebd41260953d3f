// The textured members. They share the walk and the perspective scheme:
// texel coordinates are divided out twice per 32 pixels and stepped as
// integers (22.10) in between; only the reciprocal depth is a float per pixel.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "game/render/raster/colour.h"
#include "game/render/raster/fillers.h"
#include "game/render/raster/lane_kernels.h"
#include "game/render/raster/polygon_walk.h"

namespace {

constexpr int kCoordLimit = 1 << 30;
constexpr int kShortBlock = 4;

// The lane kernels' texture record: the span holds one copy for both.
using Tex = LaneTexture;

Tex SlotTex(const RenderSurface& s) {
  return {static_cast<const uint16_t*>(s.pixels), s.log2Width, static_cast<uint32_t>(s.width), s.mask};
}

// floor(v) * width + floor(u) in 22.10, masked: a u past the width carries
// into the next row, and every index stays inside the texture.
inline uint32_t TexelIndex(const Tex& t, uint32_t u, uint32_t v) {
  uint32_t rowPart = (v << t.log2w) & ~((1u << (t.log2w + 10)) - 1u);
  return ((rowPart + u) >> 10) & t.mask;
}

inline uint16_t Nearest(const Tex& t, uint32_t u, uint32_t v) { return t.texels[TexelIndex(t, u, v)]; }

// The 2x2 block from the texel under (u, v), weighted by the 10-bit
// fractions; kShift 20 gives the full colour, 21 half of it.
// Blue and red of a texel side by side in one 64-bit word (blue in the low
// half), so one multiply weights both: a channel's weighted sum stays below
// 2^25 and never reaches the other half. The texel and its copy 21 bits up
// do not overlap, and the copy puts red at bit 32: a shift, an or and a mask.
inline uint64_t BlueRed(uint16_t c) {
  const uint64_t x = c;
  return (x | x << 21) & 0x1F0000001Full;
}

template <int kShift>
inline uint16_t Bilinear(const Tex& t, uint32_t u, uint32_t v) {
  const uint32_t i = TexelIndex(t, u, v);
  const uint16_t a = t.texels[i], b = t.texels[(i + 1) & t.mask], c = t.texels[(i + t.width) & t.mask],
                 d = t.texels[(i + t.width + 1) & t.mask];
  const uint32_t fu = u & 0x3FF, fv = v & 0x3FF;
  const uint32_t wa = (1024 - fu) * (1024 - fv), wb = fu * (1024 - fv), wc = (1024 - fu) * fv, wd = fu * fv;
  const uint64_t br = BlueRed(a) * wa + BlueRed(b) * wb + BlueRed(c) * wc + BlueRed(d) * wd;
  const uint32_t g = (GreenOf(a) * wa + GreenOf(b) * wb + GreenOf(c) * wc + GreenOf(d) * wd) >> kShift;
  const uint32_t bl = static_cast<uint32_t>(br & 0xFFFFFFFFu) >> kShift, r = static_cast<uint32_t>(br >> 32) >> kShift;
  return Pack(static_cast<int>(r), static_cast<int>(g), static_cast<int>(bl));
}

// Four texel coordinates already divided out (attribute * 1024 / r), in
// 22.10: truncated, held to +-2^30, NaN as 0 (TruncClamp, four at once).
using Ints = int32_t __attribute__((vector_size(16)));
inline Ints Fixed(Attrs q) {
  const Attrs limit = Attrs{} + static_cast<float>(kCoordLimit);
  q = q > limit ? limit : q;
  q = q < -limit ? -limit : q;
  q = q == q ? q : Attrs{};
  return __builtin_convertvector(q, Ints);
}

// d / n truncated towards zero, for a last block of n < 32 pixels, by a
// multiply instead of a division (which takes several times as long): with
// m = ceil(2^37 / n), |d| * m >> 37 is floor(|d| / n) for every |d| <= 2^31
// (a step's ends lie within +-2^30). m exceeds 2^37 / n by less than 1, so
// the product exceeds |d| / n by less than 2^31 / 2^37 = 1/64, too little
// to reach the next whole number, which lies at least 1/n >= 1/31 above.
__extension__ using Wide = unsigned __int128;
constexpr auto kReciprocals = [] {
  std::array<uint64_t, 32> m{};
  for (uint64_t n = 1; n < 32; ++n) m[n] = ((uint64_t{1} << 37) + n - 1) / n;
  return m;
}();
inline int DivideShort(int64_t d, int n) {
  const uint64_t magnitude = static_cast<uint64_t>(d < 0 ? -d : d);
  const auto q = static_cast<int64_t>(static_cast<Wide>(magnitude) * kReciprocals[static_cast<std::size_t>(n)] >> 37);
  return static_cast<int>(d < 0 ? -q : q);
}

struct Pixel {
  uint32_t u, v, u2, v2;
  int I;
};

// Short spans' pixels waiting for their colours (PixelBatch), with the
// kernel and texture that colour them. Outside an open batch they are
// coloured at the end of each polygon; inside one, when the batch fills,
// before the filler draws any longer span, and when the batch closes.
struct PendingPixels {
  // Fewer pixels than this are coloured one by one: a kernel's set-up
  // costs more than it saves on them.
  static constexpr int kFewest = 4;
  PixelBatch batch;
  BatchKernel kernel = nullptr;
  BatchKernel plain = nullptr;  // the same, a pixel at a time
  Tex tex{};
  bool open = false;

  void Flush() {
    const int n = batch.count;
    if (!n) return;
    if (n < kFewest) {
      plain(batch, tex);
    } else {
      std::memset(batch.u + n, 0, 16 * sizeof batch.u[0]);
      std::memset(batch.v + n, 0, 16 * sizeof batch.v[0]);
      std::memset(batch.I + n, 0, 16 * sizeof batch.I[0]);
      kernel(batch, tex);
    }
    batch.count = 0;
  }
  void Queue(uint16_t* dst, uint32_t u, uint32_t v, int I) {
    if (batch.count == PixelBatch::kMax) Flush();
    const int k = batch.count++;
    batch.u[k] = u;
    batch.v[k] = v;
    batch.I[k] = static_cast<uint32_t>(I);
    batch.dst[k] = dst;
  }
};
PendingPixels g_pending;

// Op: kDepth (needs the z-buffer), kTwo (second coordinate pair), kLit, and
// Draw(dst, z, r, pixel, tex1, tex2).
//
// A span of one pixel (most spans of a view from above) draws the left
// end's values: the steps a block would take are never applied, so only the
// start's texel coordinates are divided out, as a block divides them. The
// walk hands over only columns inside the target.
template <class Op>
inline void OnePixel(uint16_t* row, float* z, int x, const EdgeStepper& L, const Tex& t1, const Tex& t2) {
  const float r = L.a[0];
  Pixel p{};
  const Ints q = Fixed(Attrs{L.a[1], L.a[2], 0, 0} * 1024.0f / Attrs{r, r, 1, 1});
  p.u = static_cast<uint32_t>(q[0]);
  p.v = static_cast<uint32_t>(q[1]);
  if (Op::kTwo) {
    const Ints q2 = Fixed(Attrs{L.b[0], L.b[1], 0, 0} * 1024.0f / Attrs{r, r, 1, 1});
    p.u2 = static_cast<uint32_t>(q2[0]);
    p.v2 = static_cast<uint32_t>(q2[1]);
  }
  if (Op::kLit) p.I = L.I;
  Op::Draw(row + x, Op::kDepth ? z + x : nullptr, r, p, t1, t2);
}

// The span is cut into blocks of 32 pixels from its left end, whether or not
// that end lies inside the target, and every value is stepped pixel by pixel
// through the columns left of the target too, so a span the target clips
// draws exactly the pixels the whole span would. A full block takes its end
// values 32 pixels ahead and steps by (end - start) >> 5; the last, shorter
// block of n pixels takes them at the span's end (n pixels ahead) and steps
// by (end - start) / n. Taken 32 pixels ahead, a short span whose depth
// falls fast would reach behind the eye and run its texels backwards.
//
// Where a lane kernel is given (the lane members on a texture it can read),
// each block's pixels go to it; otherwise, and for blocks of fewer than
// kShortBlock pixels, the plain loop below draws them: a kernel call's
// set-up costs more than it saves on one to three pixels. The bilinear
// members (kBatch) instead hand whole spans that short (most of a view from
// above) to ShortSpan, whose pixels are coloured many at a time.
template <class Op>
struct TexSpan {
  static constexpr bool kTwo = Op::kTwo, kLit = Op::kLit;
  Tex t1, t2;
  int targetWidth;
  BlockKernel kernel;
  PendingPixels* pending;  // short spans' colours wait here (members with kBatch, on a lane texture)
  [[gnu::always_inline]] void operator()(uint16_t* row, float* z, int xl, int xr, const EdgeStepper& L,
                                         const EdgeStepper& R, int) const {
    const int width = xr - xl + 1;
    if constexpr (Op::kBatch)
      if (pending) {
        if (width < kShortBlock) return ShortSpan(row, z, xl, width, L, R);
        pending->Flush();  // in order: a pixel drawn now may lie on one still waiting
      }
    if (width == 1) return OnePixel<Op>(row, z, xl, L, t1, t2);
    const int last = xr < targetWidth - 1 ? xr : targetWidth - 1;
    const float w = static_cast<float>(width);
    const Attrs d = (R.a - L.a) / w, d2 = Op::kTwo ? (R.b - L.b) / w : Attrs{};
    const float dr = d[0], du = d[1], dv = d[2], du2 = d2[0], dv2 = d2[1];
    const int dI = Op::kLit ? (R.I - L.I) / width : 0;
    float r = L.a[0], ur = L.a[1], vr = L.a[2], u2 = Op::kTwo ? L.b[0] : 0, v2 = Op::kTwo ? L.b[1] : 0;
    Pixel p{};
    p.I = Op::kLit ? L.I : 0;
    int ue = 0, ve = 0, u2e = 0, v2e = 0;
    for (int x = xl; x <= last;) {
      const int n = xr - x + 1 < 32 ? xr - x + 1 : 32;
      const float ahead = static_cast<float>(n);
      // Start and end of the block in one divide: (u*r, v*r) over r at the
      // start, and over rEnd at the end.
      const float rEnd = r + ahead * dr;
      const float urEnd = ur + ahead * du, vrEnd = vr + ahead * dv;
      const Ints q = Fixed(Attrs{ur, vr, urEnd, vrEnd} * 1024.0f / Attrs{r, r, rEnd, rEnd});
      const int us = q[0], vs = q[1];
      ur = urEnd;
      vr = vrEnd;
      int u2s = 0, v2s = 0;
      Ints q2{};
      if (Op::kTwo) {
        const float u2End = u2 + ahead * du2, v2End = v2 + ahead * dv2;
        q2 = Fixed(Attrs{u2, v2, u2End, v2End} * 1024.0f / Attrs{r, r, rEnd, rEnd});
        u2s = q2[0];
        v2s = q2[1];
        u2 = u2End;
        v2 = v2End;
      }
      if (rEnd != 0.0f) {  // otherwise the previous block's end values stay
        ue = q[2];
        ve = q[3];
        if (Op::kTwo) {
          u2e = q2[2];
          v2e = q2[3];
        }
      }
      auto step = [n](int end, int start) {
        const int64_t d = static_cast<int64_t>(end) - start;
        return n == 32 ? static_cast<int>(d >> 5) : DivideShort(d, n);
      };
      const int su = step(ue, us), sv = step(ve, vs);
      const int su2 = Op::kTwo ? step(u2e, u2s) : 0, sv2 = Op::kTwo ? step(v2e, v2s) : 0;
      p.u = static_cast<uint32_t>(us);
      p.v = static_cast<uint32_t>(vs);
      p.u2 = static_cast<uint32_t>(u2s);
      p.v2 = static_cast<uint32_t>(v2s);
      // Columns left of the target: stepped, not drawn (r by repeated adds,
      // as drawing would step it).
      const int hidden = x < 0 ? (-x < n ? -x : n) : 0;
      for (int i = 0; i < hidden; ++i) r += dr;
      p.u += static_cast<uint32_t>(su) * static_cast<uint32_t>(hidden);
      p.v += static_cast<uint32_t>(sv) * static_cast<uint32_t>(hidden);
      if (Op::kTwo) {
        p.u2 += static_cast<uint32_t>(su2) * static_cast<uint32_t>(hidden);
        p.v2 += static_cast<uint32_t>(sv2) * static_cast<uint32_t>(hidden);
      }
      if (Op::kLit) p.I += dI * hidden;
      x += hidden;
      const int shown = n - hidden < last - x + 1 ? n - hidden : last - x + 1;
      uint16_t* d = row + x;
      float* zp = Op::kDepth ? z + x : nullptr;
      if (kernel && shown >= kShortBlock) {
        const auto u32 = [](int i) { return static_cast<uint32_t>(i); };
        const SpanBlock block{d, zp, shown, r, dr, p.u, p.v, u32(su), u32(sv), u32(p.I), u32(dI)};
        r = kernel(block, t1);
        if (Op::kLit) p.I += dI * shown;
        x += n - hidden;
        continue;
      }
      for (int i = 0; i < shown; ++i) {
        Op::Draw(d + i, Op::kDepth ? zp + i : nullptr, r, p, t1, t2);
        r += dr;
        p.u += static_cast<uint32_t>(su);
        p.v += static_cast<uint32_t>(sv);
        if (Op::kTwo) {
          p.u2 += static_cast<uint32_t>(su2);
          p.v2 += static_cast<uint32_t>(sv2);
        }
        if (Op::kLit) p.I += dI;
      }
      x += n - hidden;
    }
  }

  // A span of one to three pixels: one block (n = width), worked out as the
  // block loop above works it; its pixels' depth is tested and written
  // here, their colours wait in the batch.
  void ShortSpan(uint16_t* row, float* z, int xl, int width, const EdgeStepper& L, const EdgeStepper& R) const {
    const float r = L.a[0];
    if (width == 1) {  // the left end's values, as OnePixel draws them
      if (!(z[xl] < r)) return;
      z[xl] = r;
      const Ints q = Fixed(Attrs{L.a[1], L.a[2], 0, 0} * 1024.0f / Attrs{r, r, 1, 1});
      return pending->Queue(row + xl, static_cast<uint32_t>(q[0]), static_cast<uint32_t>(q[1]), L.I);
    }
    const float w = static_cast<float>(width);
    const Attrs d = (R.a - L.a) / w;
    const float rEnd = r + w * d[0];
    const Ints q =
        Fixed(Attrs{L.a[1], L.a[2], L.a[1] + w * d[1], L.a[2] + w * d[2]} * 1024.0f / Attrs{r, r, rEnd, rEnd});
    const int ue = rEnd != 0.0f ? q[2] : 0, ve = rEnd != 0.0f ? q[3] : 0;
    const auto su = static_cast<uint32_t>(DivideShort(static_cast<int64_t>(ue) - q[0], width));
    const auto sv = static_cast<uint32_t>(DivideShort(static_cast<int64_t>(ve) - q[1], width));
    const int dI = Op::kLit ? (R.I - L.I) / width : 0;
    // Columns left of the target are stepped, not drawn.
    const int last = xl + width <= targetWidth ? width - 1 : targetWidth - 1 - xl;
    float ri = r;
    for (int i = 0; i <= last; ++i, ri += d[0])  // at most three columns
      if (xl + i >= 0 && z[xl + i] < ri) {
        z[xl + i] = ri;
        const auto k = static_cast<uint32_t>(i);
        pending->Queue(row + xl + i, static_cast<uint32_t>(q[0]) + k * su, static_cast<uint32_t>(q[1]) + k * sv,
                       L.I + i * dI);
      }
  }
};

// kLanes: the member has lane kernels (lane_kernels.h), which Kernel picks.
struct OpNearest {
  static constexpr bool kDepth = false, kTwo = false, kLit = false, kLanes = false, kBatch = false;
  static void Draw(uint16_t* d, float*, float, const Pixel& p, const Tex& t, const Tex&) { *d = Nearest(t, p.u, p.v); }
};
struct OpBilinear {
  static constexpr bool kDepth = true, kTwo = false, kLit = false, kLanes = true, kBatch = true;
  static BlockKernel Kernel(const LaneKernels& k) { return k.bilinear; }
  static BatchKernel Batch(const LaneKernels& k) { return k.bilinearBatch; }
  static void PlainBatch(const PixelBatch& b, const Tex& t) {
    for (int k = 0; k < b.count; ++k) *b.dst[k] = Bilinear<20>(t, b.u[k], b.v[k]);
  }
  static void Draw(uint16_t* d, float* z, float r, const Pixel& p, const Tex& t, const Tex&) {
    if (*z < r) {
      *z = r;
      *d = Bilinear<20>(t, p.u, p.v);
    }
  }
};
struct OpBilinearLit {
  static constexpr bool kDepth = true, kTwo = false, kLit = true, kLanes = true, kBatch = true;
  static BlockKernel Kernel(const LaneKernels& k) { return k.bilinearLit; }
  static BatchKernel Batch(const LaneKernels& k) { return k.bilinearLitBatch; }
  static void PlainBatch(const PixelBatch& b, const Tex& t) {
    for (int k = 0; k < b.count; ++k)
      *b.dst[k] = static_cast<uint16_t>(Bilinear<21>(t, b.u[k], b.v[k]) + LightAddend(static_cast<int>(b.I[k])));
  }
  static void Draw(uint16_t* d, float* z, float r, const Pixel& p, const Tex& t, const Tex&) {
    if (*z < r) {
      *z = r;
      *d = static_cast<uint16_t>(Bilinear<21>(t, p.u, p.v) + LightAddend(p.I));
    }
  }
};
struct OpNearestLit {
  static constexpr bool kDepth = true, kTwo = false, kLit = true, kLanes = false, kBatch = false;
  static void Draw(uint16_t* d, float* z, float r, const Pixel& p, const Tex& t, const Tex&) {
    if (*z < r) {
      *z = r;
      *d = static_cast<uint16_t>(Half(Nearest(t, p.u, p.v)) + LightAddend(p.I));
    }
  }
};
struct OpWater {
  static constexpr bool kDepth = true, kTwo = false, kLit = true, kLanes = true, kBatch = false;
  static BlockKernel Kernel(const LaneKernels& k) { return k.water; }
  static void Draw(uint16_t* d, float* z, float r, const Pixel& p, const Tex& t, const Tex&) {
    if (*z == 0.0f && *z < r) {
      *z = r;
      *d = Average(static_cast<uint16_t>(Half(Nearest(t, p.u, p.v)) + LightAddend(p.I)), *d);
    }
  }
};
struct OpTwoTexture {
  static constexpr bool kDepth = true, kTwo = true, kLit = false, kLanes = false, kBatch = false;
  static void Draw(uint16_t* d, float* z, float r, const Pixel& p, const Tex& t1, const Tex& t2) {
    if (*z < r) {
      *z = r;
      *d = static_cast<uint16_t>(Half(Nearest(t1, p.u, p.v)) + Half(Nearest(t2, p.u2, p.v2)));
    }
  }
};

// count polygons of n corners each, one after the other.
template <class Op>
void Textured(const ScreenVertex* v, int n, int count) {
  const RenderVars& rv = Raster();
  // Nothing to read from, or no depth to test against: nothing is drawn.
  if (!rv.slot1.pixels || (Op::kTwo && !rv.slot2.pixels) || (Op::kDepth && !rv.zbuffer)) return;
  // Built in place: copying a texture record that was just written costs a
  // stall per polygon (its fields are stored one by one, read back as one).
  TexSpan<Op> span{SlotTex(rv.slot1), Op::kTwo ? SlotTex(rv.slot2) : Tex{}, rv.target.width, nullptr, nullptr};
  if constexpr (Op::kLanes)
    if (LaneReadable(span.t1)) span.kernel = Op::Kernel(ActiveLaneKernels());
  if constexpr (Op::kBatch) {
    if (span.kernel) {
      const BatchKernel kernel = Op::Batch(ActiveLaneKernels());
      const Tex& t = g_pending.tex;
      if (kernel != g_pending.kernel || span.t1.texels != t.texels || span.t1.mask != t.mask ||
          span.t1.width != t.width) {
        g_pending.Flush();
        g_pending.kernel = kernel;
        g_pending.plain = Op::PlainBatch;
        g_pending.tex = span.t1;
      }
      span.pending = &g_pending;
    }
    for (int k = 0; k < count; ++k) {  // count: at most a group's worth, set by the caller
      WalkPolygon(v + k * n, n, span);
      if (!g_pending.open) g_pending.Flush();
    }
  } else {
    g_pending.Flush();
    for (int k = 0; k < count; ++k) WalkPolygon(v + k * n, n, span);
  }
}

// One polygon of n corners.
template <class Op>
void Textured(const ScreenVertex* v, int n) {
  Textured<Op>(v, n, 1);
}

// count triangles.
template <class Op>
void TexturedTriangles(const ScreenVertex* v, int count) {
  Textured<Op>(v, 3, count);
}

}  // namespace

void FillBatchOpen() { g_pending.open = true; }
void FillBatchClose() {
  g_pending.Flush();
  g_pending.open = false;
}

void FillNearest(const ScreenVertex* v, int n) { Textured<OpNearest>(v, n); }
void FillBilinear(const ScreenVertex* v, int n) { Textured<OpBilinear>(v, n); }
void FillBilinearLit(const ScreenVertex* v, int n) { Textured<OpBilinearLit>(v, n); }
void FillNearestLit(const ScreenVertex* v, int n) { Textured<OpNearestLit>(v, n); }
void FillWater(const ScreenVertex* v, int n) { Textured<OpWater>(v, n); }
void FillTwoTexture(const ScreenVertex* v, int n) { Textured<OpTwoTexture>(v, n); }

TriangleListFiller TriangleListFor(PolygonFiller filler) {
  if (filler == FillBilinearLit) return TexturedTriangles<OpBilinearLit>;
  if (filler == FillBilinear) return TexturedTriangles<OpBilinear>;
  if (filler == FillNearest) return TexturedTriangles<OpNearest>;
  if (filler == FillNearestLit) return TexturedTriangles<OpNearestLit>;
  if (filler == FillWater) return TexturedTriangles<OpWater>;
  if (filler == FillTwoTexture) return TexturedTriangles<OpTwoTexture>;
  return nullptr;
}
