// Filled rectangles, outlined rectangles, lines and single pixels.
#include <cstdlib>
#include "platform/ce/gdi/gdi_internal.h"

namespace ce {
using namespace gdi;

namespace {
// r arrives in DC coordinates and is shifted by the origin into target pixels before clipping.
// With origin (10, 20), {0, 0, 5, 5} fills {10, 20, 15, 25} if the clip allows.
void FillClipped(DC& dc, RECT r, COLORREF c) {
  OffsetRect(&r, dc.originX, dc.originY);
  if (ClipToDC(dc, &r)) FillTarget(dc, r, c);
}

// A pen dot of the pen's width centred on (x, y) (DC coordinates).
void Dot(DC& dc, int x, int y, const Pen& pen) {
  // h0 centres the dot: width 3 gives h0 1 and covers x-1..x+1, while width 2 covers x-1..x.
  int w = pen.width, h0 = w / 2;
  FillClipped(dc, RECT{x - h0, y - h0, x - h0 + w, y - h0 + w}, pen.color);
}

void Line(DC& dc, int x0, int y0, int x1, int y1, bool includeLast) {
  Pen* pen = As<Pen>(dc.pen, Kind::Pen);
  if (!pen || pen->style == PS_NULL) return;
  // Bresenham's line with combined error: dy is kept negative, x steps when 2*err >= dy and y
  // steps when 2*err <= dx, and both step on a diagonal move.
  int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    // The end point is drawn only with includeLast, so a zero-length line draws nothing unless
    // includeLast is set.
    if (x0 == x1 && y0 == y1) {
      if (includeLast) Dot(dc, x0, y0, *pen);
      break;
    }
    Dot(dc, x0, y0, *pen);
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}
}  // namespace

int FillRect(HDC hdc, const RECT* rc, HBRUSH hbrush) {
  DC* dc = AsDC(hdc);
  Brush* b = As<Brush>(reinterpret_cast<HGDIOBJ>(hbrush), Kind::Brush);
  // A null brush still reports success without painting.
  if (!dc || !dc->target || !rc || !b) return 0;
  if (!b->null) FillClipped(*dc, *rc, b->color);
  return 1;
}

BOOL Rectangle(HDC hdc, int l, int t, int r, int b) {
  DC* dc = AsDC(hdc);
  if (!dc || !dc->target) return FALSE;
  // Swapping lets callers give the corners in either order.
  if (r < l) std::swap(l, r);
  if (b < t) std::swap(t, b);
  Brush* brush = As<Brush>(dc->brush, Kind::Brush);
  Pen* pen = As<Pen>(dc->pen, Kind::Pen);
  bool outline = pen && pen->style != PS_NULL;
  if (brush && !brush->null) {
    // An outline is drawn on column r-1 and row b-1, so the fill is inset by one. For (0, 0, 4,
    // 3), the outline covers columns 0..3 and rows 0..2, and the fill is {1, 1, 3, 2}.
    RECT inner = outline ? RECT{l + 1, t + 1, r - 1, b - 1} : RECT{l, t, r, b};
    FillClipped(*dc, inner, brush->color);
  }
  if (outline) {
    Line(*dc, l, t, r - 1, t, true);
    Line(*dc, r - 1, t, r - 1, b - 1, true);
    Line(*dc, r - 1, b - 1, l, b - 1, true);
    // Each side includes its last point, so the corners are drawn by both adjacent sides.
    Line(*dc, l, b - 1, l, t, true);
  }
  return TRUE;
}

BOOL MoveToEx(HDC hdc, int x, int y, POINT* old) {
  DC* dc = AsDC(hdc);
  if (!dc) return FALSE;
  if (old) *old = dc->pos;
  dc->pos = POINT{x, y};
  return TRUE;
}

BOOL LineTo(HDC hdc, int x, int y) {
  DC* dc = AsDC(hdc);
  if (!dc || !dc->target) return FALSE;
  // The end point itself is not drawn, as usual.
  Line(*dc, dc->pos.x, dc->pos.y, x, y, false);
  dc->pos = POINT{x, y};
  return TRUE;
}

BOOL Polyline(HDC hdc, const POINT* pts, int count) {
  DC* dc = AsDC(hdc);
  if (!dc || !dc->target || !pts || count < 2) return FALSE;
  POINT keep = dc->pos;
  dc->pos = pts[0];
  // Each segment leaves out its own end point, but the next segment starts there, so only the
  // final point stays undrawn.
  for (int i = 1; i < count; ++i) LineTo(hdc, pts[i].x, pts[i].y);
  dc->pos = keep;  // Polyline leaves the current position alone
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF c) {
  DC* dc = AsDC(hdc);
  if (!dc || !dc->target) return CLR_INVALID;
  // A one-pixel rectangle in target coordinates, so the DC's clip decides whether the pixel is
  // touched.
  RECT r{x + dc->originX, y + dc->originY, x + dc->originX + 1, y + dc->originY + 1};
  if (!ClipToDC(*dc, &r)) return CLR_INVALID;
  uint32_t v = ColorToNative(*dc->target, c, dc);
  SetNative(*dc->target, r.left, r.top, v);
  TouchTarget(*dc);
  // Returns the colour as stored after conversion to the target's format, which may differ from c.
  return NativeToColor(*dc->target, v, dc);
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DC* dc = AsDC(hdc);
  if (!dc || !dc->target) return CLR_INVALID;
  RECT r{x + dc->originX, y + dc->originY, x + dc->originX + 1, y + dc->originY + 1};
  if (!ClipToDC(*dc, &r)) return CLR_INVALID;
  return NativeToColor(*dc->target, GetNative(*dc->target, r.left, r.top), dc);
}

}  // namespace ce
