/*
 * Builds a slow reference rasteriser for the span rules. RefFill walks a polygon down from its
 * topmost vertex, taking left edges forward and right edges backward through the vertex list. Each
 * edge steps x and intensity in 22.10 fixed point, and r and the four r-premultiplied texture
 * coordinates in float. Span interpolates each row. For textured members it computes
 * perspective-correct u, v, u2 and v2 every 32 pixels and steps them linearly in between. Put
 * applies one member's depth test and colour rule to a single pixel of the RefState, whose colours
 * are 5-6-5 packed.
 */
#include "tests/render/raster/span_reference.h"

#include <cmath>

namespace {

int R5(uint16_t c) { return c >> 11; }
int G6(uint16_t c) { return (c >> 5) & 63; }
int B5(uint16_t c) { return c & 31; }
uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>((r << 11) | (g << 5) | b); }
// Each channel is halved on its own, so no bit carries into a neighbouring channel. For example,
// 0xFFFF becomes Rgb(15, 31, 15).
uint16_t HalfOf(uint16_t c) { return Rgb(R5(c) >> 1, G6(c) >> 1, B5(c) >> 1); }
uint16_t Avg(uint16_t a, uint16_t b) { return Rgb((R5(a) + R5(b)) >> 1, (G6(a) + G6(b)) >> 1, (B5(a) + B5(b)) >> 1); }
// The light of I (22.10): red and blue get i >> 4, green i >> 3.
uint16_t Light(int I) {
  // The 10 fraction bits are dropped. An intensity of 255 gives red 15, green 31 and blue 15.
  const int i = I >> 10;
  return Rgb(i >> 4, i >> 3, i >> 4);
}
// "Integer of", saturating far outside any texture instead of overflowing.
int IntegerOf(float f) {
  // NaN comes from 0/0 when r is 0.
  if (std::isnan(f)) return 0;
  if (f > 1073741824.0f) return 1 << 30;
  if (f < -1073741824.0f) return -(1 << 30);
  return static_cast<int>(f);
}

// floor(v) * width + floor(u), masked with the texture's size - 1.
uint32_t Index(const RefTexture& t, uint32_t u, uint32_t v) {
  // Example: log2Width 2 with u = 5632 (5.5) and v = 3272 gives row 3 << 2 = 12. Adding 5 gives
  // 17, and on a 4x4 texture 17 & 15 = 1, so the index wraps.
  const uint32_t row = (v >> 10) << t.log2Width;  // v's low bits cleared, times the width
  return (row + (u >> 10)) & static_cast<uint32_t>(t.width * t.height - 1);
}
// (The fillers' ((v << W) with the low W + 10 bits cleared, plus u) >> 10 is
// the same number: the row part's low ten bits are clear, so u adds no carry
// that floor(u) would not.)

uint16_t TexelAt(const RefTexture& t, uint32_t i) {
  return t.texels[i & static_cast<uint32_t>(t.width * t.height - 1)];
}

// The plain 2x2 block under (u, v); shift 20 for the full colour, 21 half.
uint16_t Filtered(const RefTexture& t, uint32_t u, uint32_t v, int shift) {
  const uint32_t i = Index(t, u, v);
  // TexelAt masks the neighbours too. At the last column, i + 1 reads the next row's first texel,
  // and the bottom row's i + width wraps to the top.
  const uint16_t q[4] = {TexelAt(t, i), TexelAt(t, i + 1), TexelAt(t, i + static_cast<uint32_t>(t.width)),
                         TexelAt(t, i + static_cast<uint32_t>(t.width) + 1)};
  const uint64_t fu = u & 1023, fv = v & 1023;
  // The four weights always sum to 1024 * 1024 = 2^20. A shift of 20 therefore gives the weighted
  // average, and a shift of 21 gives half of it.
  const uint64_t w[4] = {(1024 - fu) * (1024 - fv), fu * (1024 - fv), (1024 - fu) * fv, fu * fv};
  uint64_t r = 0, g = 0, b = 0;
  for (int k = 0; k < 4; ++k) {
    r += static_cast<uint64_t>(R5(q[k])) * w[k];
    g += static_cast<uint64_t>(G6(q[k])) * w[k];
    b += static_cast<uint64_t>(B5(q[k])) * w[k];
  }
  return Rgb(static_cast<int>(r >> shift), static_cast<int>(g >> shift), static_cast<int>(b >> shift));
}

struct Edge {
  int remaining = 0, x = 0, dx = 0;
  float a[5] = {}, da[5] = {};  // r, u*r, v*r, u2*r, v2*r
  int I = 0, dI = 0;
};

Edge MakeEdge(const ScreenVertex& s, const ScreenVertex& e) {
  Edge g;
  g.remaining = e.y - s.y;
  // Starting at s.x plus 0x3FF keeps x >> 10 equal to s.x on the first row, with the fraction just
  // below the next column.
  g.x = (s.x << 10) | 0x3FF;
  g.I = (s.intensity << 10) | 0x3FF;
  const float sa[5] = {s.r, s.ur, s.vr, s.u2r, s.v2r}, ea[5] = {e.r, e.ur, e.vr, e.u2r, e.v2r};
  for (int k = 0; k < 5; ++k) g.a[k] = sa[k];
  // A horizontal edge takes no steps. RefFill replaces it before drawing any row.
  if (g.remaining != 0) {
    // Integer division truncates toward zero, so a leftward edge's x never steps further than the
    // exact slope.
    g.dx = ((e.x - s.x) << 10) / g.remaining;
    for (int k = 0; k < 5; ++k) g.da[k] = (ea[k] - sa[k]) / static_cast<float>(g.remaining);
    g.dI = ((e.intensity - s.intensity) << 10) / g.remaining;
  }
  return g;
}

void Advance(Edge* g) {
  g->x += g->dx;
  for (int k = 0; k < 5; ++k) g->a[k] += g->da[k];
  g->I += g->dI;
  g->remaining--;
}

// This relies on the order of RefMember: every member from kNearest on reads a texture.
bool Textured(RefMember m) { return m >= RefMember::kNearest; }

void Put(RefState* s, int x, int y, float r, uint32_t u, uint32_t v, uint32_t u2, uint32_t v2, int I, RefMember m) {
  // Clipping happens per pixel, so off-target pixels still advance the interpolants exactly as
  // visible ones do.
  if (x < 0 || x >= s->width || y < 0 || y >= s->height) return;
  uint16_t& px = s->pixels[static_cast<size_t>(y * s->width + x)];
  float& z = s->z[static_cast<size_t>(y * s->width + x)];
  switch (m) {
    case RefMember::kFlat:
      px = s->flat;
      break;
    case RefMember::kFlatHalf:
      px = Avg(s->flat, px);
      break;
    case RefMember::kFlatDepth:
      // The test is strict, so a pixel at equal depth is not drawn. This member never writes z.
      if (z < r) px = s->flat;
      break;
    case RefMember::kFlatHalfDepth:
      if (z < r) px = Avg(s->flat, px);
      break;
    case RefMember::kFlatDepthWrite:
      if (z < r) {
        z = r;
        px = s->flat;
      }
      break;
    case RefMember::kNearest:
      px = TexelAt(s->slot1, Index(s->slot1, u, v));
      break;
    case RefMember::kBilinear:
      if (z < r) {
        z = r;
        px = Filtered(s->slot1, u, v, 20);
      }
      break;
    case RefMember::kBilinearLit:
      if (z < r) {
        z = r;
        px = static_cast<uint16_t>(Filtered(s->slot1, u, v, 21) + Light(I));
      }
      break;
    case RefMember::kNearestLit:
      if (z < r) {
        z = r;
        px = static_cast<uint16_t>(HalfOf(TexelAt(s->slot1, Index(s->slot1, u, v))) + Light(I));
      }
      break;
    case RefMember::kWater:
      // Water draws only where z is still 0, meaning nothing was drawn there, and only when r is
      // above 0.
      if (z == 0.0f && z < r) {
        z = r;
        px = Avg(static_cast<uint16_t>(HalfOf(TexelAt(s->slot1, Index(s->slot1, u, v))) + Light(I)), px);
      }
      break;
    case RefMember::kTwoTexture:
      if (z < r) {
        z = r;
        px = static_cast<uint16_t>(HalfOf(TexelAt(s->slot1, Index(s->slot1, u, v))) +
                                   HalfOf(TexelAt(s->slot2, Index(s->slot2, u2, v2))));
      }
      break;
  }
}

void Span(RefMember m, const Edge& L, const Edge& R, int y, RefState* s) {
  // The span runs from xl to xr inclusive. When the edges have crossed, xr is less than xl, width
  // is 0 or less, and nothing is drawn.
  const int xl = L.x >> 10, xr = R.x >> 10, width = xr - xl + 1;
  if (width <= 0) return;
  const float w = static_cast<float>(width);
  float a[5], da[5];
  for (int k = 0; k < 5; ++k) {
    a[k] = L.a[k];
    da[k] = (R.a[k] - L.a[k]) / w;
  }
  int I = L.I;
  // dI truncates toward zero, so the right end may fall slightly short of R.I.
  const int dI = (R.I - L.I) / width;
  if (!Textured(m)) {
    for (int x = xl; x <= xr; ++x, a[0] += da[0]) Put(s, x, y, a[0], 0, 0, 0, 0, 0, m);
    return;
  }
  int end[4] = {0, 0, 0, 0};  // u, v, u2, v2 at the end of the last block
  for (int x = xl; x <= xr;) {
    // Blocks are 32 pixels long, except the last, which holds what is left (1 to 32).
    const int n = xr - x + 1 >= 32 ? 32 : xr - x + 1;
    int start[4], step[4];
    for (int k = 0; k < 4; ++k) start[k] = IntegerOf(a[k + 1] * 1024.0f / a[0]);
    // The end: 32 pixels ahead for a whole block, the span's end for the last.
    const float rEnd = a[0] + static_cast<float>(n) * da[0];
    float aEnd[4];
    for (int k = 0; k < 4; ++k) aEnd[k] = a[k + 1] + static_cast<float>(n) * da[k + 1];
    // When rEnd is 0, end keeps the previous block's values, or 0 on the first block.
    if (rEnd != 0.0f)
      for (int k = 0; k < 4; ++k) end[k] = IntegerOf(aEnd[k] * 1024.0f / rEnd);
    for (int k = 0; k < 4; ++k) {
      const int64_t d = static_cast<int64_t>(end[k]) - start[k];
      // Example: d = -1 gives a step of -1 over a 32-pixel block but 0 over a 31-pixel tail.
      step[k] = static_cast<int>(n == 32 ? (d >> 5) : d / n);  // >> 5 rounds down, / n towards zero
    }
    // The next block starts from the exact float end, not from the stepped integers, so stepping
    // errors do not build up across blocks.
    for (int k = 0; k < 4; ++k) a[k + 1] = aEnd[k];
    uint32_t t[4];
    for (int k = 0; k < 4; ++k) t[k] = static_cast<uint32_t>(start[k]);
    for (int i = 0; i < n; ++i, ++x) {
      // The coordinates are unsigned, so negative values wrap modulo 2^32 as the steps are added.
      // Index and TexelAt mask them into the texture.
      Put(s, x, y, a[0], t[0], t[1], t[2], t[3], I, m);
      a[0] += da[0];
      for (int k = 0; k < 4; ++k) t[k] += static_cast<uint32_t>(step[k]);
      I += dI;
    }
  }
}

}  // namespace

// Fewer than three vertices draw nothing. left counts the edges not yet begun, so together the two
// sides take each of the n edges once. Each edge draws remaining rows, so its last scanline is
// left to the next edge or to nothing.
void RefFill(RefMember m, const ScreenVertex* v, int n, RefState* s) {
  if (n < 3) return;
  int top = 0;
  for (int i = 1; i < n; ++i)
    if (v[i].y < v[top].y) top = i;
  int li = top, ri = top, y = v[top].y, left = n;
  Edge L, R;
  while (left > 0) {
    // When an edge runs out, the next one starts at its end vertex, while the other side carries
    // on from its current row.
    if (L.remaining == 0) {
      const int next = (li + 1) % n;
      L = MakeEdge(v[li], v[next]);
      li = next;
      --left;
    }
    // The check on left stops the right side from taking an edge the left side has already used.
    if (R.remaining == 0 && left > 0) {
      const int prev = (ri + n - 1) % n;
      R = MakeEdge(v[ri], v[prev]);
      ri = prev;
      --left;
    }
    int rows = L.remaining < R.remaining ? L.remaining : R.remaining;
    // A negative remaining, from an edge that runs upward, gives zero rows, so that pair draws
    // nothing.
    if (rows < 0) rows = 0;
    for (int i = 0; i < rows; ++i, ++y) {
      Span(m, L, R, y, s);
      Advance(&L);
      Advance(&R);
    }
  }
}
