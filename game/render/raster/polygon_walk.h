// The polygon walk every filler shares: two edge steppers from the top
// vertex, one scanline at a time, each row handed to the member's span.
#pragma once

#include "game/render/raster/render_vars.h"

// One edge of the polygon; attributes step once per scanline. Only the
// attributes the member reads are set up and stepped (Need: kUV, kTwo,
// kLit), as each costs a division per edge.
struct EdgeStepper {
  int remaining;
  int x;  // 22.10
  int y;
  int dx;
  float r, ur, vr, a5r, a6r;
  float dr, dur, dvr, da5r, da6r;
  int I, dI;  // intensity 22.10

  template <class Need>
  void Setup(const ScreenVertex& a, const ScreenVertex& b) {
    remaining = b.y - a.y;
    x = (a.x << 10) | 0x3FF;
    y = a.y;
    r = a.r;
    if (Need::kUV) { ur = a.ur; vr = a.vr; }
    if (Need::kTwo) { a5r = a.a5r; a6r = a.a6r; }
    if (Need::kLit) I = (a.intensity << 10) | 0x3FF;
    if (remaining > 0) {
      float n = static_cast<float>(remaining);
      dx = ((b.x - a.x) << 10) / remaining;
      dr = (b.r - a.r) / n;
      if (Need::kUV) { dur = (b.ur - a.ur) / n; dvr = (b.vr - a.vr) / n; }
      if (Need::kTwo) { da5r = (b.a5r - a.a5r) / n; da6r = (b.a6r - a.a6r) / n; }
      if (Need::kLit) dI = ((b.intensity - a.intensity) << 10) / remaining;
    } else {
      dx = 0; dr = dur = dvr = da5r = da6r = 0; dI = 0;
    }
  }
  template <class Need>
  void Advance() {
    x += dx; r += dr;
    if (Need::kUV) { ur += dur; vr += dvr; }
    if (Need::kTwo) { a5r += da5r; a6r += da6r; }
    if (Need::kLit) I += dI;
    --remaining;
  }
};

// Walks the polygon and calls span(row pixels, row z, xl, xr, left, right, y)
// (Span also says which attributes it reads: kUV, kTwo, kLit)
// for each row with xr >= xl. Rows outside the target are skipped; the span
// clips its own columns. An edge whose end lies above its start covers no
// rows and is replaced at once, so a malformed polygon still ends the walk.
template <class Span>
inline void WalkPolygon(const ScreenVertex* v, int n, Span& span) {
  const RenderVars& rv = Raster();
  if (n < 3 || n > kScreenPolygonMax || !rv.target.pixels) return;
  const int W = rv.target.width, H = rv.target.height;
  int top = 0;
  for (int i = 1; i < n; ++i)
    if (v[i].y < v[top].y) top = i;
  EdgeStepper L{}, R{};
  L.remaining = R.remaining = 0;
  int li = top, ri = top;
  int y = v[top].y;
  int left = n;
  uint16_t* target = static_cast<uint16_t*>(rv.target.pixels);
  while (left > 0) {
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
          span(target + static_cast<long>(y) * W, rv.zbuffer ? rv.zbuffer + static_cast<long>(y) * W : nullptr, xl, xr,
               L, R, y);
      }
      L.template Advance<Span>();
      R.template Advance<Span>();
    }
  }
}
