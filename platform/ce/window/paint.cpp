// Painting: update areas, WM_PAINT with BeginPaint/EndPaint, window DCs on
// the emulated screen, and the default handling of the standard messages.
#include <algorithm>
#include <cstring>
#include "platform/ce/gdi/screen.h"
#include "platform/ce/window/window_internal.h"

namespace ce {
namespace win {

namespace {
// Tracks what each window must repaint and draws on the emulated screen. InvalidateRect marks
// update rectangles on the window, its visible descendants and every later-drawn window that
// overlaps. InvalidateScreenArea does the same for a screen area a window has left, painting the
// desktop where nothing covers it. The queue turns a non-empty update rectangle into WM_PAINT, and
// BeginPaint takes and clears it, sending WM_ERASEBKGND when an erase was asked. Window DCs draw
// through screen::CreateScreenDC with the window's screen origin and a clip cut to its ancestors.
constexpr COLORREF kDesktop = RGB(0, 0, 0);

void AddUpdate(Window& w, const RECT& client, bool erase) {
  // The area is clipped to the client rectangle and joined to the pending update; an erase request
  // stays set until BeginPaint takes it.
  RECT all = ClientRect(w), r;
  if (!IntersectRect(&r, &client, &all)) return;
  UnionRect(&w.update, &w.update, &r);
  w.erase = w.erase || erase;
}

// Marks the part of `area` (screen) that `h` and its descendants cover.
void InvalidateTree(HWND h, const RECT& area) {
  Window* w = Find(h);
  // A hidden window hides its whole subtree, so none of it is marked.
  if (!w || !(w->style & WS_VISIBLE)) return;
  RECT sr = ScreenRect(*w), r;
  if (IntersectRect(&r, &area, &sr)) {
    OffsetRect(&r, -sr.left, -sr.top);
    AddUpdate(*w, r, true);
  }
  for (HWND c : w->children) InvalidateTree(c, area);
}

// Windows drawn after `h` (later siblings of it and of its ancestors) that
// overlap `area` are marked too, so that they are painted again on top.
void InvalidateAbove(HWND h, const RECT& area) {
  Window* w = Find(h);
  while (w) {
    // Siblings come from the live parent's child list, or from the top-level list otherwise; later
    // entries are drawn later and so lie on top.
    auto& list = w->parent && Find(w->parent) ? Find(w->parent)->children : Sys().topLevel;
    auto it = std::find(list.begin(), list.end(), w->handle);
    if (it != list.end())
      for (++it; it != list.end(); ++it) InvalidateTree(*it, area);
    w = Find(w->parent);
  }
}

COLORREF SystemColor(uintptr_t index) {
  switch (index) {
    case 15:
      return RGB(192, 192, 192);  // button face
    case 8:
      return RGB(0, 0, 0);  // window text
    default:
      return RGB(255, 255, 255);
  }
}
}  // namespace

void InvalidateScreenArea(const RECT& area, HWND except) {
  RECT whole{0, 0, screen::kWidth, screen::kHeight}, r;
  if (!IntersectRect(&r, &area, &whole)) return;
  // The desktop shows only where no other top-level window covers the area.
  bool covered = false;
  for (HWND h : Sys().topLevel) {
    Window* w = Find(h);
    if (!w || h == except || !(w->style & WS_VISIBLE)) continue;
    RECT wr = ScreenRect(*w), u;
    UnionRect(&u, &wr, &r);
    // The area counts as covered only when a single visible window holds all of it: the union
    // equals that window's rectangle exactly when it contains the area.
    covered = covered || EqualRect(&u, &wr);
  }
  if (!covered) PaintDesktop(r);
  for (HWND h : Sys().topLevel)
    if (h != except) InvalidateTree(h, r);
  // Nothing of `except` itself is repainted: it was hidden or moved away.
  if (Window* e = Find(except)) {
    e->update = RECT{0, 0, 0, 0};
    for (HWND c : e->children) InvalidateTree(c, RECT{0, 0, 0, 0});
  }
}

void PaintDesktop(const RECT& area) {
  HDC dc = screen::CreateScreenDC(0, 0, area);
  HBRUSH b = CreateSolidBrush(kDesktop);
  FillRect(dc, &area, b);
  DeleteObject(b);
  DeleteDC(dc);
}

HDC WindowDC(const Window& w) {
  RECT clip = ScreenRect(w);
  for (Window* p = Find(w.parent); p; p = Find(p->parent)) {
    // The test is on the window being drawn, not the ancestor: a top-level window is clipped only
    // to its own rectangle, a child to every ancestor.
    if (!(w.style & WS_CHILD)) break;
    RECT pr = ScreenRect(*p);
    IntersectRect(&clip, &clip, &pr);
  }
  RECT sr = ScreenRect(w);
  return screen::CreateScreenDC(sr.left, sr.top, clip);
}

}  // namespace win

using namespace win;

BOOL InvalidateRect(HWND h, const RECT* rc, BOOL erase) {
  // A null window invalidates every top-level window with the same rectangle.
  if (!h) {
    for (HWND t : Sys().topLevel) InvalidateRect(t, rc, erase);
    return TRUE;
  }
  Window* w = Find(h);
  if (!w) return FALSE;
  RECT client = rc ? *rc : ClientRect(*w);
  AddUpdate(*w, client, erase);
  RECT sr = ScreenRect(*w), area = client;
  OffsetRect(&area, sr.left, sr.top);
  IntersectRect(&area, &area, &sr);
  for (HWND c : w->children) InvalidateTree(c, area);
  InvalidateAbove(h, area);
  return TRUE;
}

BOOL UpdateWindow(HWND h) {
  Window* w = Find(h);
  if (!w) return FALSE;
  if (IsShown(*w) && !IsRectEmpty(&w->update)) SendMessageW(h, WM_PAINT, 0, 0);
  // A copy of the list, since a WM_PAINT handler may add or destroy children.
  for (HWND c : std::vector<HWND>(w->children)) UpdateWindow(c);
  FlushScreen();
  return TRUE;
}

HDC BeginPaint(HWND h, PAINTSTRUCT* ps) {
  Window* w = Find(h);
  if (!w || !ps) return nullptr;
  std::memset(ps, 0, sizeof *ps);
  HDC dc = WindowDC(*w);
  ps->hdc = dc;
  // With nothing pending, the whole client area is handed out.
  ps->rcPaint = IsRectEmpty(&w->update) ? ClientRect(*w) : w->update;
  bool erase = w->erase;
  // The update is cleared before WM_ERASEBKGND, so any invalidation the erase handler makes stays
  // pending.
  w->update = RECT{0, 0, 0, 0};
  w->erase = false;
  // fErase stays true when the erase handler returned 0, leaving the background to the painter.
  if (erase) ps->fErase = !SendMessageW(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  return dc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  if (ps && ps->hdc) DeleteDC(ps->hdc);
  return TRUE;
}

HDC GetDC(HWND h) {
  if (!h) return screen::CreateScreenDC(0, 0, RECT{0, 0, screen::kWidth, screen::kHeight});
  Window* w = Find(h);
  return w ? WindowDC(*w) : nullptr;
}

int ReleaseDC(HWND, HDC dc) { return DeleteDC(dc) ? 1 : 0; }

LRESULT DefWindowProcW(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(h);
  if (!w) return 0;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      BeginPaint(h, &ps);
      // Painting nothing still clears the update rectangle, so the window stops being offered
      // WM_PAINT.
      EndPaint(h, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      if (!w->background) return 0;
      uintptr_t v = reinterpret_cast<uintptr_t>(w->background);
      // Values up to 64 are taken as a system color index plus one, the Win32 class background
      // convention, and get a temporary brush; larger values are the brush itself.
      HBRUSH b = v <= 64 ? CreateSolidBrush(SystemColor(v - 1)) : w->background;
      RECT r = ClientRect(*w);
      FillRect(reinterpret_cast<HDC>(wp), &r, b);
      if (v <= 64) DeleteObject(b);
      return 1;
    }
    case WM_CLOSE:
      DestroyWindow(h);
      return 0;
    case WM_SETTEXT: {
      auto text = reinterpret_cast<LPCWSTR>(lp);
      w->text = text ? text : u"";
      // Only a top-level window's text is a title passed to TitleChanged.
      if (!w->parent) TitleChanged(*w);
      return TRUE;
    }
    case WM_GETTEXT: {
      auto buf = reinterpret_cast<LPWSTR>(lp);
      if (!buf || wp == 0) return 0;
      // For example, text "Hello" with a buffer of 4 copies "Hel", terminates it and returns 3.
      size_t n = std::min(w->text.size(), size_t(wp) - 1);
      std::memcpy(buf, w->text.data(), n * sizeof(char16_t));
      buf[n] = 0;
      return LRESULT(n);
    }
    case WM_GETTEXTLENGTH:
      return LRESULT(w->text.size());
  }
  // Messages not handled here return 0.
  return 0;
}

}  // namespace ce
