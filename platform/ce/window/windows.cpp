// Window classes and window records: creation, destruction, geometry,
// per-window values, text, focus and visibility.
#include <algorithm>
#include <cstring>
#include "platform/ce/trace.h"
#include "platform/ce/window/window_internal.h"

namespace ce {
namespace win {

// One System per process, built on first call and shared by every function here: window records,
// classes, the top-level list, focus, capture, the active window and timers all live in it.
System& Sys() {
  static System s;
  return s;
}

// Only windows of this process: a record marked remote counts as missing, so every call below that
// uses Find treats a remote handle as unknown.
Window* Find(HWND h) {
  Window* w = FindAny(h);
  return w && !w->remote ? w : nullptr;
}

// Records are keyed by the handle's integer value; unlike Find, this lookup also returns remote
// records.
Window* FindAny(HWND h) {
  auto& m = Sys().windows;
  auto it = m.find(reinterpret_cast<uintptr_t>(h));
  return it == m.end() ? nullptr : it->second.get();
}

// Case folding covers ASCII a to z only (32 codes above A to Z), so "Edit" equals "EDIT" but
// letters outside ASCII must match exactly.
bool EqualNoCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i], y = b[i];
    if (x >= u'a' && x <= u'z') x = char16_t(x - 32);
    if (y >= u'a' && y <= u'z') y = char16_t(y - 32);
    if (x != y) return false;
  }
  return true;
}

// Child rectangles are kept relative to the parent, so each ancestor's screen origin is added in
// turn: a child at (5,5)-(15,15) in a parent at (100,200) gives (105,205)-(115,215). A window
// without WS_CHILD, owned or not, keeps its rect as screen coordinates.
RECT ScreenRect(const Window& w) {
  RECT r = w.rect;
  if ((w.style & WS_CHILD) && w.parent) {
    if (Window* p = Find(w.parent)) {
      RECT pr = ScreenRect(*p);
      OffsetRect(&r, pr.left, pr.top);
    }
  }
  return r;
}

// Windows here have no frame, so the client area is the whole window moved to the origin.
RECT ClientRect(const Window& w) { return RECT{0, 0, w.rect.right - w.rect.left, w.rect.bottom - w.rect.top}; }

// Shown only when the window and every ancestor Find reaches have WS_VISIBLE; the walk ends at a
// parent that is not a local record.
bool IsShown(const Window& w) {
  for (const Window* p = &w; p; p = Find(p->parent))
    if (!(p->style & WS_VISIBLE)) return false;
  return true;
}

// Same walk as IsShown: WS_DISABLED on the window or any ancestor makes it unusable.
bool IsUsable(const Window& w) {
  for (const Window* p = &w; p; p = Find(p->parent))
    if (p->style & WS_DISABLED) return false;
  return true;
}

// Climbs parent links, owners included, until a parent is no local record; an unknown handle gives
// null.
HWND TopLevelOf(HWND h) {
  Window* w = Find(h);
  while (w && w->parent && Find(w->parent)) w = Find(w->parent);
  return w ? w->handle : nullptr;
}

// A window counts as its own ancestor: IsAncestor(h, h) is true.
bool IsAncestor(HWND ancestor, HWND h) {
  for (Window* w = Find(h); w; w = Find(w->parent))
    if (w->handle == ancestor) return true;
  return false;
}

namespace {
// Searches from the back of the list, where the newest or most recently raised windows sit, and
// descends into children so the deepest visible window under the point wins. A hidden window hides
// its whole subtree; disabled windows are still hit.
HWND HitIn(const std::vector<HWND>& list, POINT pt) {
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    Window* w = Find(*it);
    if (!w || !(w->style & WS_VISIBLE)) continue;
    RECT r = ScreenRect(*w);
    if (!PtInRect(&r, pt)) continue;
    HWND inner = HitIn(w->children, pt);
    return inner ? inner : w->handle;
  }
  return nullptr;
}

// Children and owned windows, which live in the parent's list.
std::vector<HWND>& ListOf(Window* parent) { return parent ? parent->children : Sys().topLevel; }

// A value up to 0xFFFF is an atom, not a string: atom n is classes[n-1], the index RegisterClassW
// handed out, and 0 or a value past the end gives null. Only name lookups register the built-in
// classes first.
const ClassInfo* FindClass(LPCWSTR name) {
  if (!name) return nullptr;
  if (reinterpret_cast<uintptr_t>(name) <= 0xFFFF) {
    size_t atom = reinterpret_cast<uintptr_t>(name);
    auto& c = Sys().classes;
    return atom >= 1 && atom <= c.size() ? &c[atom - 1] : nullptr;
  }
  RegisterBuiltInClasses();
  for (auto& c : Sys().classes)
    if (EqualNoCase(c.name, name)) return &c;
  return nullptr;
}

// WM_DESTROY goes to a window before its children and WM_NCDESTROY after them. The destroying flag
// stops a handler that calls DestroyWindow again from repeating the messages, and the children are
// copied because handlers may change the list. Records stay; DestroyWindow removes them.
void DestroyTree(HWND h) {
  Window* w = Find(h);
  if (!w || w->destroying) return;
  w->destroying = true;
  SendMessageW(h, WM_DESTROY, 0, 0);
  for (HWND c : std::vector<HWND>(w->children)) DestroyTree(c);
  SendMessageW(h, WM_NCDESTROY, 0, 0);
}
}  // namespace

// The point is in screen coordinates; null when no visible top-level window contains it.
HWND HitTest(POINT pt) { return HitIn(Sys().topLevel, pt); }

}  // namespace win

using namespace win;

// Returns 0 for a missing name or procedure, an atom-style name, or a name already registered in
// any ASCII case, built-in names included since they are registered before the check.
ATOM RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  Backend();
  RegisterBuiltInClasses();
  if (reinterpret_cast<uintptr_t>(wc->lpszClassName) <= 0xFFFF) return 0;
  std::u16string name = wc->lpszClassName;
  auto& classes = Sys().classes;
  for (auto& c : classes)
    if (EqualNoCase(c.name, name)) return 0;  // already registered
  ClassInfo ci;
  ci.name = name;
  ci.wc = *wc;
  // The name lives in ci.name; the copied pointer into the caller's memory is cleared, so
  // GetClassInfoW hands it back as null.
  ci.wc.lpszClassName = nullptr;
  classes.push_back(ci);
  // The atom is the new count, one more than the class's index, which FindClass undoes.
  return ATOM(classes.size());
}

// The instance is ignored; name may be a string or an atom.
BOOL GetClassInfoW(HINSTANCE, LPCWSTR name, WNDCLASSW* out) {
  const ClassInfo* c = FindClass(name);
  if (!c || !c->wc.lpfnWndProc) return FALSE;
  if (out) *out = c->wc;
  return TRUE;
}

// A parent must be a local window, and WS_CHILD without one fails. Without WS_CHILD the parent
// acts as owner: the window joins the parent's list but its rect stays in screen coordinates.
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR name, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  Backend();
  const ClassInfo* ci = FindClass(className);
  if (!ci || !ci->wc.lpfnWndProc) return nullptr;
  Window* p = nullptr;
  if (parent) {
    p = Find(parent);
    if (!p) return nullptr;
  } else if (style & WS_CHILD) {
    return nullptr;  // a child needs a parent
  }
  // CW_USEDEFAULT places the window at 0,0 and sizes it 240 by 320.
  if (x == CW_USEDEFAULT) x = 0;
  if (y == CW_USEDEFAULT) y = 0;
  if (width == CW_USEDEFAULT) width = 240;
  if (height == CW_USEDEFAULT) height = 320;
  auto w = std::make_unique<Window>();
  System& s = Sys();
  // Each new window takes the counter's value, and the counter then moves on by 4.
  HWND h = reinterpret_cast<HWND>(s.nextHandle);
  s.nextHandle += 4;
  w->handle = h;
  w->className = ci->name;
  w->proc = ci->wc.lpfnWndProc;
  w->background = ci->wc.hbrBackground;
  w->classStyle = ci->wc.style;
  w->style = style;
  w->exStyle = exStyle;
  w->parent = parent;
  // Negative sizes clamp to 0, so right and bottom never fall below left and top.
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  if (name) w->text = name;
  // For children the menu argument carries the control id GetDlgItem looks for; other windows get
  // id 0.
  w->id = (style & WS_CHILD) ? int(reinterpret_cast<uintptr_t>(menu)) : 0;
  w->instance = instance;
  Window* raw = w.get();
  // The record is stored and listed before WM_CREATE, so the handler can already call these
  // functions on h.
  s.windows[reinterpret_cast<uintptr_t>(h)] = std::move(w);
  ListOf(p).push_back(h);
  // Fields follow CREATESTRUCTW's declaration order, lpCreateParams first.
  CREATESTRUCTW cs{param, instance, menu, parent, height, width, y, x, LONG(style), name, className, exStyle};
  // A handler returning -1 rejects the window, which is then destroyed.
  if (SendMessageW(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  // Any handler may have destroyed the window, so it is looked up again after each round of
  // messages; raw is only used once h is known to exist.
  if (!Find(h)) return nullptr;
  if (!raw->parent) {
    // Only parentless windows join the top-level records, and such a window becomes active when
    // none is.
    RecordTopLevel(*raw);
    if (!s.active) {
      s.active = h;
      SendMessageW(h, WM_ACTIVATE, WA_ACTIVE, 0);
    }
  }
  if (Find(h) && IsShown(*raw)) InvalidateRect(h, nullptr, TRUE);
  return Find(h) ? h : nullptr;
}

BOOL DestroyWindow(HWND h) {
  Window* w = Find(h);
  if (!w) return FALSE;
  // Visibility, screen area and parent are read before the destroy messages, since handlers and
  // the removal below can change or drop them.
  bool shown = IsShown(*w);
  RECT area = ScreenRect(*w);
  HWND parent = w->parent;
  DestroyTree(h);
  // Remove the records, children first.
  std::vector<HWND> order;
  // Collects h and every descendant, h first, from the children lists as they stand after the
  // messages.
  std::vector<HWND> stack{h};
  while (!stack.empty()) {
    HWND c = stack.back();
    stack.pop_back();
    order.push_back(c);
    if (Window* cw = Find(c)) stack.insert(stack.end(), cw->children.begin(), cw->children.end());
  }
  System& s = Sys();
  // Each collected window loses focus, capture and active status, its timers and its queued
  // messages before any record is erased.
  for (HWND c : order) {
    Window* cw = Find(c);
    if (!cw) continue;
    if (!cw->parent) ForgetTopLevel(*cw);
    if (s.focus == c) s.focus = nullptr;
    if (s.capture == c) s.capture = nullptr;
    if (s.active == c) s.active = nullptr;
    s.timers.erase(std::remove_if(s.timers.begin(), s.timers.end(), [c](const Timer& t) { return t.hwnd == c; }),
                   s.timers.end());
    DropMessagesFor(c);
  }
  // Only h is unlinked from its parent's list or the top-level list; the descendants' lists vanish
  // with their records.
  auto& list = ListOf(Find(parent));
  list.erase(std::remove(list.begin(), list.end(), h), list.end());
  for (HWND c : order) s.windows.erase(reinterpret_cast<uintptr_t>(c));
  // The new active window is the last top-level one, the frontmost, chosen without sending
  // WM_ACTIVATE.
  if (!s.active && !s.topLevel.empty()) s.active = s.topLevel.back();
  if (shown) InvalidateScreenArea(area, nullptr);
  return TRUE;
}

// Remote records count as windows while RemoteAlive says so; local ones while their record exists.
BOOL IsWindow(HWND h) {
  Window* w = FindAny(h);
  if (!w) return FALSE;
  return w->remote ? RemoteAlive(*w) : TRUE;
}

BOOL IsWindowVisible(HWND h) {
  Window* w = Find(h);
  return w && IsShown(*w);
}

// Unlike IsUsable, only the window's own WS_DISABLED flag counts here.
BOOL IsWindowEnabled(HWND h) {
  Window* w = Find(h);
  return w && !(w->style & WS_DISABLED);
}

BOOL ShowWindow(HWND h, int cmd) {
  Window* w = Find(h);
  if (!w) return FALSE;
  bool was = w->style & WS_VISIBLE;
  // Every command but SW_HIDE shows; the result is the previous visibility, and nothing happens
  // when it already matches.
  bool show = cmd != SW_HIDE;
  if (was == show) return was;
  RECT area = ScreenRect(*w);
  if (show) {
    // When showing, the flag is set before WM_SHOWWINDOW; when hiding, the message goes first and
    // the flag is cleared after, so the handler sees the window visible in both cases.
    w->style |= WS_VISIBLE;
    SendMessageW(h, WM_SHOWWINDOW, TRUE, 0);
    if (IsShown(*w)) InvalidateRect(h, nullptr, TRUE);
  } else {
    SendMessageW(h, WM_SHOWWINDOW, FALSE, 0);
    w->style &= ~WS_VISIBLE;
    // Focus inside the hidden subtree moves to the top-level window, or is cleared when h is that
    // window itself.
    if (Sys().focus && IsAncestor(h, Sys().focus)) {
      HWND top = TopLevelOf(h);
      SetFocus(top != h ? top : nullptr);
    }
    InvalidateScreenArea(area, h);
  }
  return was;
}

BOOL EnableWindow(HWND h, BOOL enable) {
  Window* w = Find(h);
  if (!w) return FALSE;
  bool wasDisabled = w->style & WS_DISABLED;
  if (enable)
    w->style &= ~WS_DISABLED;
  else
    w->style |= WS_DISABLED;
  // Messages, capture release and repaint happen only on a real change: an enabled window given
  // FALSE has wasDisabled false and !enable true, so it gets WM_ENABLE. The result is the previous
  // disabled state.
  if (wasDisabled != !enable) {
    SendMessageW(h, WM_ENABLE, enable ? TRUE : FALSE, 0);
    if (!enable && Sys().capture && IsAncestor(h, Sys().capture)) ReleaseCapture();
    InvalidateRect(h, nullptr, TRUE);
  }
  return wasDisabled;
}

BOOL MoveWindow(HWND h, int x, int y, int width, int height, BOOL repaint) {
  Window* w = Find(h);
  if (!w) return FALSE;
  RECT old = ScreenRect(*w);
  bool shown = IsShown(*w);
  w->rect = RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  // x and y are parent-relative for children. WM_MOVE and WM_SIZE are sent even when nothing
  // changed; MAKELPARAM keeps 16 bits of each value.
  SendMessageW(h, WM_MOVE, 0, MAKELPARAM(x, y));
  SendMessageW(h, WM_SIZE, 0, MAKELPARAM(width, height));
  // With repaint both the old screen area and the window's new place are invalidated; a hidden
  // window repaints nothing.
  if (shown && repaint) {
    InvalidateScreenArea(old, h);
    InvalidateRect(h, nullptr, TRUE);
  }
  return TRUE;
}

BOOL GetClientRect(HWND h, RECT* rc) {
  Window* w = Find(h);
  if (!w || !rc) return FALSE;
  *rc = ClientRect(*w);
  return TRUE;
}

BOOL GetWindowRect(HWND h, RECT* rc) {
  Window* w = Find(h);
  if (!w || !rc) return FALSE;
  *rc = ScreenRect(*w);
  return TRUE;
}

BOOL ScreenToClient(HWND h, POINT* pt) {
  Window* w = Find(h);
  if (!w || !pt) return FALSE;
  // The client origin equals the window's screen origin, so the point only loses that offset.
  RECT r = ScreenRect(*w);
  pt->x -= r.left;
  pt->y -= r.top;
  return TRUE;
}

HWND GetParent(HWND h) {
  Window* w = Find(h);
  return w ? w->parent : nullptr;
}

HWND GetDlgItem(HWND dialog, int id) {
  Window* w = Find(dialog);
  if (!w) return nullptr;
  // Searches direct children only and returns the first with the id.
  for (HWND c : w->children)
    if (Window* cw = Find(c); cw && cw->id == id) return c;
  return nullptr;
}

LONG_PTR SetWindowLongW(HWND h, int index, LONG_PTR value) {
  Window* w = Find(h);
  if (!w) return 0;
  // Returns the previous value as GetWindowLongW reads it.
  LONG_PTR old = GetWindowLongW(h, index);
  switch (index) {
    case GWL_WNDPROC:
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWL_USERDATA:
      w->userData = value;
      break;
    case GWL_STYLE:
      w->style = DWORD(value);
      break;
    case GWL_EXSTYLE:
      w->exStyle = DWORD(value);
      break;
    case GWL_ID:
      w->id = int(value);
      break;
    case GWL_HINSTANCE:
      w->instance = reinterpret_cast<HINSTANCE>(value);
      break;
    default:
      // DWL_ indices apply only to a window with a dialog procedure; any other non-negative index
      // stores into the extra map without a size limit, and an unknown negative one stores nothing
      // and returns 0.
      if (w->dlgProc && index == DWL_MSGRESULT)
        w->dlgMsgResult = value;
      else if (w->dlgProc && index == DWL_DLGPROC)
        w->dlgProc = reinterpret_cast<DLGPROC>(value);
      else if (w->dlgProc && index == DWL_USER)
        w->dlgUser = value;
      else if (index >= 0)
        w->extra[index] = value;
      else
        return 0;
  }
  return old;
}

LONG_PTR GetWindowLongW(HWND h, int index) {
  Window* w = Find(h);
  if (!w) return 0;
  switch (index) {
    case GWL_WNDPROC:
      return reinterpret_cast<LONG_PTR>(w->proc);
    case GWL_USERDATA:
      return w->userData;
    case GWL_STYLE:
      return LONG_PTR(w->style);
    case GWL_EXSTYLE:
      return LONG_PTR(w->exStyle);
    case GWL_ID:
      return w->id;
    case GWL_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(w->instance);
  }
  if (w->dlgProc && index == DWL_MSGRESULT) return w->dlgMsgResult;
  if (w->dlgProc && index == DWL_DLGPROC) return reinterpret_cast<LONG_PTR>(w->dlgProc);
  if (w->dlgProc && index == DWL_USER) return w->dlgUser;
  // An index never set reads as 0.
  auto it = w->extra.find(index);
  return it == w->extra.end() ? 0 : it->second;
}

BOOL SetWindowTextW(HWND h, LPCWSTR text) {
  // Goes through WM_SETTEXT, so the window procedure decides where the text lives; null text is
  // sent as an empty string.
  return Find(h) && SendMessageW(h, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u""));
}

int GetWindowTextW(HWND h, LPWSTR buffer, int maxCount) {
  if (!Find(h) || !buffer || maxCount <= 0) return 0;
  // The result is whatever the procedure's WM_GETTEXT returns, with maxCount passed as the buffer
  // size.
  return int(SendMessageW(h, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND h) { return Find(h) ? int(SendMessageW(h, WM_GETTEXTLENGTH, 0, 0)) : 0; }

HWND SetFocus(HWND h) {
  System& s = Sys();
  HWND old = s.focus;
  // Null clears the focus; an unknown handle changes nothing and returns null.
  if (h && !Find(h)) return nullptr;
  if (old == h) return old;
  // The focus changes before WM_KILLFOCUS and WM_SETFOCUS, so GetFocus already gives h inside both
  // handlers; each one receives the other handle.
  s.focus = h;
  if (old && Find(old)) SendMessageW(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(h), 0);
  if (h && Find(h)) SendMessageW(h, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  return old;
}

HWND GetFocus() { return Sys().focus; }
HWND GetActiveWindow() { return Sys().active; }
// Foreground and active are one value here.
HWND GetForegroundWindow() { return Sys().active; }

BOOL SetForegroundWindow(HWND h) {
  Window* w = FindAny(h);
  if (!w) return FALSE;
  // A remote window is only asked to come forward; TRUE means the request went out.
  if (w->remote) {
    RequestRemoteForeground(*w);
    return TRUE;
  }
  HWND top = TopLevelOf(h);
  System& s = Sys();
  auto& list = s.topLevel;
  // Moving the top-level window to the end of the list puts it in front for HitTest and makes it
  // DestroyWindow's next active choice.
  list.erase(std::remove(list.begin(), list.end(), top), list.end());
  list.push_back(top);
  if (s.active != top) {
    HWND old = s.active;
    // Active is updated before WM_ACTIVATE, and each side gets the other handle in lParam.
    s.active = top;
    if (old && Find(old)) SendMessageW(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(top));
    SendMessageW(top, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  }
  // The backend's raise hook is optional and skipped when absent.
  if (s.backend && s.backend->raise) s.backend->raise();
  InvalidateRect(top, nullptr, TRUE);
  return TRUE;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
  Backend();
  // Top-level windows are checked in list order, the backmost first; class names compare without
  // ASCII case, titles exactly, and a null argument matches anything.
  for (HWND h : Sys().topLevel) {
    Window* w = Find(h);
    if (!w) continue;
    if (className && !EqualNoCase(w->className, className)) continue;
    if (windowName && w->text != windowName) continue;
    return h;
  }
  // Remote windows are searched only when a class name is given.
  return className ? FindRemote(className, windowName) : nullptr;
}

}  // namespace ce
