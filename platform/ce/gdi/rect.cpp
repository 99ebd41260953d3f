// Rectangle helpers.
#include <algorithm>
#include "platform/ce/gdi/gdi.h"

namespace ce {
BOOL SetRect(RECT* rc, int l, int t, int r, int b) {
  if (!rc) return FALSE;
  *rc = RECT{l, t, r, b};
  return TRUE;
}
BOOL SetRectEmpty(RECT* rc) { return SetRect(rc, 0, 0, 0, 0); }
// A null pointer counts as empty, and so does any rectangle whose right is not past its left or
// whose bottom is not past its top, inverted ones included.
BOOL IsRectEmpty(const RECT* rc) { return !rc || rc->right <= rc->left || rc->bottom <= rc->top; }
BOOL PtInRect(const RECT* rc, POINT p) {
  // The test is half-open: for {0, 0, 10, 10}, (9, 9) is inside while (10, 0) is not.
  return rc && p.x >= rc->left && p.x < rc->right && p.y >= rc->top && p.y < rc->bottom;
}
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
         std::min(a->bottom, b->bottom)};
  // For a {0,0,10,10} and b {5,5,20,20} the result is {5,5,10,10}. For {0,0,5,5} and {6,0,9,5},
  // left 6 passes right 5, so out is zeroed and FALSE returned.
  if (IsRectEmpty(&r)) {
    SetRectEmpty(out);
    return FALSE;
  }
  *out = r;
  return TRUE;
}
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  // An empty input is ignored rather than stretching the union towards it; FALSE comes only when
  // both are empty.
  if (IsRectEmpty(a)) {
    *out = *b;
    return !IsRectEmpty(b);
  }
  if (IsRectEmpty(b)) {
    *out = *a;
    return TRUE;
  }
  *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
              std::max(a->bottom, b->bottom)};
  return TRUE;
}
BOOL OffsetRect(RECT* rc, int dx, int dy) {
  if (!rc) return FALSE;
  rc->left += dx;
  rc->right += dx;
  rc->top += dy;
  rc->bottom += dy;
  return TRUE;
}
// Each side moves outwards, so the width grows by 2 * dx; negative amounts shrink the rectangle.
BOOL InflateRect(RECT* rc, int dx, int dy) {
  if (!rc) return FALSE;
  rc->left -= dx;
  rc->right += dx;
  rc->top -= dy;
  rc->bottom += dy;
  return TRUE;
}
BOOL CopyRect(RECT* d, const RECT* s) {
  if (!d || !s) return FALSE;
  *d = *s;
  return TRUE;
}
BOOL EqualRect(const RECT* a, const RECT* b) {
  return a && b && a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}
}  // namespace ce
