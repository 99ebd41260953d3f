// The polygon walk every filler shares: two edge steppers from the top
// vertex, one scanline at a time, each row handed to the member's span.
#pragma once

#include "game/render/raster/render_vars.h"

// Four float attributes side by side (GCC vector extension): one divide or
// add steps them all, lane by lane exactly as four scalar operations would.
using Attrs = float __attribute__((vector_size(16)));

// One edge of the polygon; attributes step once per scanline. The float
// ones travel together in `a` (r, u*r, v*r: one divide sets up all three,
// so even the flat members, which read only r, pay nothing for u and v)
// and, for the second texture, `b` (u2*r, v2*r); `b` and the intensity
// are set up only for members that read them (Need: kTwo, kLit), as each
// costs a division per edge.
struct EdgeStepper {
  int remaining;
  int x;  // 22.10
  int dx;
  Attrs a, da, b, db;
  int I, dI;  // intensity 22.10

  float r() const { return a[0]; }

  // An edge that covers no rows (a flat edge: two of a small triangle's
  // three) sets only `remaining`: the walk replaces it or stops before a
  // row, so its other fields are never read.
  template <class Need>
  void Setup(const ScreenVertex& s, const ScreenVertex& e) {
    remaining = e.y - s.y;
    if (remaining <= 0) return;
    Start<Need>(s);
    const float n = static_cast<float>(remaining);
    dx = ((e.x - s.x) << 10) / remaining;
    da = (Attrs{e.r, e.ur, e.vr, 0} - a) / n;
    if (Need::kTwo) db = (Attrs{e.u2r, e.v2r, 0, 0} - b) / n;
    if (Need::kLit) dI = ((e.intensity - s.intensity) << 10) / remaining;
  }
  // The values at the edge's start, the fields a span reads.
  template <class Need>
  void Start(const ScreenVertex& s) {
    x = (s.x << 10) | 0x3FF;
    a = Attrs{s.r, s.ur, s.vr, 0};
    if (Need::kTwo) b = Attrs{s.u2r, s.v2r, 0, 0};
    if (Need::kLit) I = (s.intensity << 10) | 0x3FF;
  }
  template <class Need>
  void Advance() {
    x += dx;
    a += da;
    if (Need::kTwo) b += db;
    if (Need::kLit) I += dI;
    --remaining;
  }
};

// All corners on one row: every edge covers no rows, so nothing is drawn.
// Most far polygons of a course picture project so; the fillers return on
// them before any set-up.
inline bool OnOneRow(const ScreenVertex* v, int n) {
  for (int i = 1; i < n; ++i)
    if (v[i].y != v[0].y) return false;
  return true;
}

// Walks the polygon and calls span(row pixels, row z, xl, xr, left, right, y)
// (Span also says which attributes it reads: kTwo, kLit)
// for each row with xr >= xl. Rows outside the target are skipped; the span
// clips its own columns. An edge whose end lies above its start covers no
// rows and is replaced at once, so a malformed polygon still ends the walk.
template <class Span>
inline void WalkPolygon(const ScreenVertex* v, int n, Span& span) {
  const RenderVars& rv = Raster();
  if (n < 3 || n > kScreenPolygonMax || !rv.target.pixels) return;
  const int W = rv.target.width, H = rv.target.height;
  if (OnOneRow(v, n)) return;
  int top = 0;
  for (int i = 1; i < n; ++i)
    if (v[i].y < v[top].y) top = i;
  uint16_t* const target = static_cast<uint16_t*>(rv.target.pixels);
  float* const zbuffer = rv.zbuffer;
  if (n == 3 && v[top > 0 ? top - 1 : 2].y == v[top].y + 1 && v[top < 2 ? top + 1 : 0].y == v[top].y + 1) {
    // A triangle one row tall under a single top corner (a third of an
    // overhead view's): the walk below draws one span there, from the
    // corner to itself with the corner's values, and uses no edge step.
    const int y = v[top].y, x = v[top].x;
    if (y < 0 || y >= H || x < 0 || x >= W) return;
    EdgeStepper L;
    L.I = 0;  // as the walk's cleared steppers (a member without light still hands it on)
    L.template Start<Span>(v[top]);
    span(target + static_cast<long>(y) * W, zbuffer ? zbuffer + static_cast<long>(y) * W : nullptr, x, x, L, L, y);
    return;
  }
  // Both first edges set up here (n >= 3 leaves edges for both); a row is
  // walked only while both cover rows, so every field the span reads has
  // been written by then (cleared once all the same, as the compiler cannot
  // see it).
  EdgeStepper L{}, R{};
  int li = top, ri = top;
  int y = v[top].y;
  int left = n;
  L.template Setup<Span>(v[li], v[li + 1 < n ? li + 1 : 0]);
  li = li + 1 < n ? li + 1 : 0;
  R.template Setup<Span>(v[ri], v[ri > 0 ? ri - 1 : n - 1]);
  ri = ri > 0 ? ri - 1 : n - 1;
  left -= 2;
  for (bool first = true; first || left > 0; first = false) {
    if (L.remaining <= 0 && left > 0) {
      int next = li + 1 < n ? li + 1 : 0;
      L.template Setup<Span>(v[li], v[next]);
      li = next;
      --left;
    }
    if (R.remaining <= 0 && left > 0) {
      int prev = ri > 0 ? ri - 1 : n - 1;
      R.template Setup<Span>(v[ri], v[prev]);
      ri = prev;
      --left;
    }
    int rows = L.remaining < R.remaining ? L.remaining : R.remaining;
    for (; rows > 0; --rows, ++y) {
      if (y >= H) return;
      if (y >= 0) {
        int xl = L.x >> 10, xr = R.x >> 10;
        if (xr - xl + 1 > 0 && xr >= 0 && xl < W)
          span(target + static_cast<long>(y) * W, zbuffer ? zbuffer + static_cast<long>(y) * W : nullptr, xl, xr, L, R,
               y);
      }
      L.template Advance<Span>();
      R.template Advance<Span>();
    }
  }
}
