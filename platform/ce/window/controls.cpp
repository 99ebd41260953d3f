// The built-in controls: the single-line "EDIT" control (typing, caret,
// backspace and delete, the arrow keys) and the "STATIC" text.
#include <algorithm>
#include <cstring>
#include <map>
#include "platform/ce/window/window_internal.h"

namespace ce::win {

// Per-control edit state, created on the first message EditProc receives.
struct EditState {
  size_t caret = 0;
  size_t limit = 30000;
  int scroll = 0;  // pixels of text left of the visible area
};

Window::Window() = default;
Window::~Window() = default;

// Caches one font per size and weight for the life of the process. Callers must not delete the
// result. The negative height asks for the character height in pixels.
HFONT UiFont(LONG pixels, bool bold) {
  static std::map<std::pair<LONG, bool>, HFONT> fonts;
  HFONT& f = fonts[{pixels, bold}];
  if (!f) {
    LOGFONTW lf{};
    lf.lfHeight = -pixels;
    lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    // Seven characters copy the face name together with its terminator.
    std::memcpy(lf.lfFaceName, u"Tahoma", 7 * sizeof(char16_t));
    f = CreateFontIndirectW(&lf);
  }
  return f;
}

namespace {
HFONT ControlFont() { return UiFont(12, false); }

// The mask keeps one star per character, so caret indices and text indices stay the same.
std::u16string Shown(const Window& w) {
  if (w.style & ES_PASSWORD) return std::u16string(w.text.size(), u'*');
  return w.text;
}

// Measures the first n characters, clamped to the string length.
int TextWidth(HDC dc, const std::u16string& s, size_t n) {
  SIZE sz{0, 0};
  GetTextExtentPoint32W(dc, s.data(), int(std::min(n, s.size())), &sz);
  return sz.cx;
}

void Changed(Window& w) {
  InvalidateRect(w.handle, nullptr, TRUE);
  if (w.parent) SendMessageW(w.parent, WM_COMMAND, MAKEWPARAM(w.id, EN_CHANGE), reinterpret_cast<LPARAM>(w.handle));
}

void PaintEdit(Window& w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w.handle, &ps);
  RECT r = ClientRect(w);
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FillRect(dc, &r, white);
  if (w.style & WS_BORDER) {
    HGDIOBJ oldBrush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    InflateRect(&r, -1, -1);
  }
  HGDIOBJ oldFont = SelectObject(dc, ControlFont());
  std::u16string s = Shown(w);
  EditState& e = *w.edit;
  TEXTMETRICW tm;
  GetTextMetricsW(dc, &tm);
  // Two pixels of padding on each side of the text area. The minimum of 1 avoids a zero or
  // negative width.
  int inner = std::max<int>(1, r.right - r.left - 4);
  int caretX = TextWidth(dc, s, e.caret);
  // Keep the caret inside the visible part.
  if (caretX - e.scroll > inner) e.scroll = caretX - inner;
  // Moving the caret left of the view scrolls back so that it sits at the left edge.
  if (caretX < e.scroll) e.scroll = caretX;
  int y = r.top + (r.bottom - r.top - tm.tmHeight) / 2;
  SetTextColor(dc, IsUsable(w) ? RGB(0, 0, 0) : RGB(128, 128, 128));
  SetBkMode(dc, TRANSPARENT);
  ExtTextOutW(dc, r.left + 2 - e.scroll, y, ETO_CLIPPED, &r, s.data(), UINT(s.size()), nullptr);
  // The caret is a one-pixel bar, drawn only while this control has focus and clipped to the text
  // area.
  if (Sys().focus == w.handle) {
    RECT caret{r.left + 2 + caretX - e.scroll, y, r.left + 3 + caretX - e.scroll, y + tm.tmHeight};
    IntersectRect(&caret, &caret, &r);
    FillRect(dc, &caret, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }
  SelectObject(dc, oldFont);
  EndPaint(w.handle, &ps);
}

// Picks the last index whose left edge is at or before the click plus 2 pixels. The 3 subtracted
// from x accounts for the text's left offset.
size_t CaretAt(Window& w, int x) {
  HDC dc = GetDC(w.handle);
  HGDIOBJ old = SelectObject(dc, ControlFont());
  std::u16string s = Shown(w);
  // For example, a click at x 3 with scroll 0 gives target 0. Index 0 is chosen unless the first
  // character is at most 2 pixels wide.
  int target = x - 3 + w.edit->scroll;
  size_t best = 0;
  for (size_t i = 0; i <= s.size(); ++i) {
    int left = TextWidth(dc, s, i);
    if (left <= target + 2) best = i;
  }
  SelectObject(dc, old);
  ReleaseDC(w.handle, dc);
  return best;
}
}  // namespace

LRESULT EditProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(h);
  if (!w) return 0;
  // The state is made lazily because any message, not only WM_CREATE, may arrive first.
  if (!w->edit) w->edit = std::make_unique<EditState>();
  EditState& e = *w->edit;
  switch (msg) {
    case WM_CREATE:
      // A control created with text starts with the caret after its last character.
      e.caret = w->text.size();
      return 0;
    case WM_PAINT:
      PaintEdit(*w);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(h, nullptr, FALSE);
      if (w->parent)
        SendMessageW(w->parent, WM_COMMAND, MAKEWPARAM(w->id, msg == WM_SETFOCUS ? EN_SETFOCUS : EN_KILLFOCUS),
                     reinterpret_cast<LPARAM>(h));
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(h);
      e.caret = CaretAt(*w, short(LOWORD(lp)));
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    case WM_CHAR: {
      char16_t c = char16_t(wp);
      // Backspace removes the character before the caret. At position 0 it does nothing and sends
      // no notification.
      if (c == 8) {
        if (e.caret > 0) {
          w->text.erase(e.caret - 1, 1);
          --e.caret;
          Changed(*w);
        }
        return 0;
      }
      // Other control characters and DEL are dropped.
      if (c < 32 || c == 127) return 0;
      if ((w->style & ES_NUMBER) && (c < u'0' || c > u'9')) return 0;
      // At the limit the character is refused and the parent gets EN_MAXTEXT instead.
      if (w->text.size() >= e.limit) {
        if (w->parent) SendMessageW(w->parent, WM_COMMAND, MAKEWPARAM(w->id, EN_MAXTEXT), reinterpret_cast<LPARAM>(h));
        return 0;
      }
      w->text.insert(e.caret, 1, c);
      ++e.caret;
      Changed(*w);
      return 0;
    }
    case WM_KEYDOWN:
      switch (int(wp)) {
        case VK_LEFT:
          if (e.caret > 0) --e.caret;
          break;
        case VK_RIGHT:
          if (e.caret < w->text.size()) ++e.caret;
          break;
        case VK_HOME:
          e.caret = 0;
          break;
        case VK_END:
          e.caret = w->text.size();
          break;
        case VK_DELETE:
          if (e.caret < w->text.size()) {
            w->text.erase(e.caret, 1);
            Changed(*w);
          }
          break;
        // Unhandled keys return without repainting.
        default:
          return 0;
      }
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    case WM_SETTEXT:
      DefWindowProcW(h, msg, wp, lp);
      // Text set from outside is cut to the limit and the caret moves to its end.
      if (w->text.size() > e.limit) w->text.resize(e.limit);
      e.caret = w->text.size();
      e.scroll = 0;
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
    case EM_LIMITTEXT:
      // Zero restores the default limit of 30000.
      e.limit = wp ? size_t(wp) : 30000;
      return 0;
    case EM_SETSEL: {
      // There is no selection. Only the end position moves the caret, and a negative end means the
      // end of the text.
      size_t end = lp < 0 ? w->text.size() : std::min(size_t(lp), w->text.size());
      e.caret = end;
      InvalidateRect(h, nullptr, FALSE);
      return 0;
    }
    case EM_GETSEL:
      // Both halves carry the caret, because no range is kept.
      return MAKELPARAM(int(e.caret), int(e.caret));
  }
  return DefWindowProcW(h, msg, wp, lp);
}

LRESULT StaticProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(h);
  if (!w) return 0;
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT r = ClientRect(*w);
      FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      HGDIOBJ old = SelectObject(dc, ControlFont());
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(0, 0, 0));
      // Style bit 1 centres the text. Otherwise it is left-aligned, and long text wraps at words.
      DrawTextW(dc, w->text.c_str(), -1, &r, (w->style & 1 ? DT_CENTER : DT_LEFT) | DT_WORDBREAK);
      SelectObject(dc, old);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_SETTEXT:
      DefWindowProcW(h, msg, wp, lp);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

void RegisterBuiltInClasses() {
  // Registration runs once. The presence of EDIT marks that all five classes are already
  // registered.
  for (auto& c : Sys().classes)
    if (c.name == u"EDIT") return;
  auto add = [](const char16_t* name, WNDPROC proc) {
    ClassInfo ci;
    ci.name = name;
    ci.wc.lpfnWndProc = proc;
    ci.wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    Sys().classes.push_back(ci);
  };
  add(u"EDIT", EditProc);
  add(u"STATIC", StaticProc);
  add(u"BUTTON", ButtonProc);
  add(u"#Dialog", DialogProc);
  add(u"#MessageBox", MessageBoxProc);
}

}  // namespace ce::win
