// The built-in "BUTTON" control: push buttons and check boxes, pressed with
// the stylus (slide off to cancel), notifying the parent with BN_CLICKED.
#include "platform/ce/window/window_internal.h"

namespace ce::win {

namespace {
// Both check-box styles share the check-box painting. Every other style paints as a push button.
bool IsCheckBox(const Window& w) {
  DWORD t = w.style & BS_TYPEMASK;
  return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX;
}

// Draws a filled, outlined rectangle with a temporary brush and pen. It reselects the previous
// objects before deleting them, so the DC never holds a deleted object.
void Frame(HDC dc, RECT r, COLORREF face, COLORREF edge) {
  HBRUSH f = CreateSolidBrush(face);
  HPEN p = CreatePen(PS_SOLID, 1, edge);
  HGDIOBJ ob = SelectObject(dc, f), op = SelectObject(dc, p);
  Rectangle(dc, r.left, r.top, r.right, r.bottom);
  SelectObject(dc, ob);
  SelectObject(dc, op);
  DeleteObject(f);
  DeleteObject(p);
}

void Paint(Window& w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(w.handle, &ps);
  RECT r = ClientRect(w);
  // The pushed state follows the stylus while it is held. It is separate from the checked state.
  bool pressed = w.buttonState & BST_PUSHED;
  bool usable = IsUsable(w);
  HGDIOBJ old = SelectObject(dc, UiFont(12, (w.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, usable ? RGB(0, 0, 0) : RGB(128, 128, 128));
  if (IsCheckBox(w)) {
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Centres the 12-pixel box vertically. For example, a 20-pixel-high control gives top 4.
    int top = (r.bottom - 12) / 2;
    Frame(dc, RECT{0, top, 12, top + 12}, pressed ? RGB(200, 200, 200) : RGB(255, 255, 255), RGB(0, 0, 0));
    if (w.buttonState & BST_CHECKED) {
      SelectObject(dc, GetStockObject(BLACK_PEN));
      // Two strokes one pixel apart draw a tick two pixels thick.
      for (int k = 0; k < 2; ++k) {
        MoveToEx(dc, 2, top + 5 + k, nullptr);
        LineTo(dc, 5, top + 8 + k);
        LineTo(dc, 10, top + 3 + k);
      }
    }
    // The label starts at x 16, four pixels past the 12-pixel box.
    RECT t{16, r.top, r.right, r.bottom};
    DrawTextW(dc, w.text.c_str(), -1, &t, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  } else {
    Frame(dc, r, pressed ? RGB(160, 160, 160) : RGB(212, 212, 212), RGB(0, 0, 0));
    // A pressed push button shifts its label one pixel right and down.
    if (pressed) OffsetRect(&r, 1, 1);
    DrawTextW(dc, w.text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  SelectObject(dc, old);
  EndPaint(w.handle, &ps);
}

// Repaints only when the pushed bit actually changes, so mouse moves inside the button do not
// redraw it.
void SetPushed(Window& w, bool pushed) {
  UINT s = pushed ? (w.buttonState | BST_PUSHED) : (w.buttonState & ~BST_PUSHED);
  if (s == w.buttonState) return;
  w.buttonState = s;
  InvalidateRect(w.handle, nullptr, TRUE);
}

// The auto check box toggles before notifying, so a parent that asks BM_GETCHECK during BN_CLICKED
// sees the new state.
void Click(Window& w) {
  if ((w.style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    w.buttonState ^= BST_CHECKED;
    InvalidateRect(w.handle, nullptr, TRUE);
  }
  if (w.parent) SendMessageW(w.parent, WM_COMMAND, MAKEWPARAM(w.id, BN_CLICKED), reinterpret_cast<LPARAM>(w.handle));
}
}  // namespace

LRESULT ButtonProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(h);
  if (!w) return 0;
  switch (msg) {
    case WM_PAINT:
      Paint(*w);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONDOWN:
      // Capture keeps move and up messages coming here after the stylus leaves the button.
      SetCapture(h);
      SetPushed(*w, true);
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == h) {
        POINT p{short(LOWORD(lp)), short(HIWORD(lp))};
        RECT r = ClientRect(*w);
        // Sliding off clears the pushed state and sliding back sets it again. That state decides
        // the click on release.
        SetPushed(*w, PtInRect(&r, p));
      }
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != h) return 0;
      ReleaseCapture();
      // The click fires only if the stylus was released inside, as the last move recorded.
      bool inside = w->buttonState & BST_PUSHED;
      SetPushed(*w, false);
      if (inside) Click(*w);
      return 0;
    }
    // Clicks at once, with no pressed painting.
    case BM_CLICK:
      Click(*w);
      return 0;
    case BM_GETCHECK:
      return w->buttonState & BST_CHECKED;
    case BM_SETCHECK:
      // Only BST_CHECKED sets the check. Any other value clears it.
      w->buttonState = (w->buttonState & ~BST_CHECKED) | (wp == BST_CHECKED ? BST_CHECKED : 0);
      InvalidateRect(h, nullptr, TRUE);
      return 0;
    case BM_GETSTATE:
      return w->buttonState;
    case BM_SETSTATE:
      SetPushed(*w, wp != 0);
      return 0;
    case WM_SETTEXT:
      DefWindowProcW(h, msg, wp, lp);
      InvalidateRect(h, nullptr, TRUE);
      return TRUE;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

}  // namespace ce::win
