// Message boxes: the handler installed in the core's MessageBoxW (which
// writes each box and its answer to the trace). The
// backend may answer at once (a script); otherwise the box is drawn on the
// screen over the program and answered with the stylus (Enter takes the
// first button, Escape the last).
#include <vector>
#include "platform/ce/msgbox.h"
#include "platform/ce/window/window_internal.h"

namespace ce::win {

namespace {
// Shows message boxes for the core's MessageBoxW. MessageBoxHandler builds a Box from the text,
// caption and type and takes the backend's answer when it gives one. An answer of 0 leads to
// AskOnScreen, which sizes a topmost "#MessageBox" window to the wrapped text, disables the owner
// and runs ModalLoop until the Box's answer is nonzero. MessageBoxProc reaches the Box through the
// pointer given at creation and sets the answer from a tap, Enter, Escape or a close. PaintBox and
// the tap handling share ButtonRect, so drawn buttons and tappable areas are the same rectangles.
struct Box {
  std::u16string text, caption;
  std::vector<int> buttons;
  // Zero means not answered; storing a button id ends the modal loop.
  int answer = 0;
};

const char16_t* ButtonName(int id) {
  switch (id) {
    case IDOK:
      return u"OK";
    case IDCANCEL:
      return u"Cancel";
    case IDABORT:
      return u"Abort";
    case IDRETRY:
      return u"Retry";
    case IDIGNORE:
      return u"Ignore";
    case IDYES:
      return u"Yes";
    case IDNO:
      return u"No";
  }
  return u"?";
}

std::vector<int> ButtonsOf(UINT type) {
  // Only the low four bits choose the button set; any other value gives a single OK.
  switch (type & 0xF) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    default:
      return {IDOK};
  }
}

constexpr int kBoxX = 10, kBoxW = 220, kTitleH = 20, kButtonW = 64, kButtonH = 22;

RECT ButtonRect(const Box& b, size_t i, int boxH) {
  int n = int(b.buttons.size());
  int gap = 6, total = n * kButtonW + (n - 1) * gap;
  // The buttons form one centred row: with two, total is 2 × 64 + 6 = 134, so the first starts at
  // (220 − 134) / 2 = 43 and the second at 43 + 70 = 113.
  int left = (kBoxW - total) / 2 + int(i) * (kButtonW + gap);
  return RECT{left, boxH - kButtonH - 8, left + kButtonW, boxH - 8};
}

void PaintBox(HWND h, Box& b) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  RECT r;
  GetClientRect(h, &r);
  // Both brushes are created per paint and deleted before EndPaint.
  HBRUSH face = CreateSolidBrush(RGB(236, 236, 236));
  HBRUSH title = CreateSolidBrush(RGB(0, 51, 153));
  FillRect(dc, &r, face);
  RECT tr{0, 0, r.right, kTitleH};
  FillRect(dc, &tr, title);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  Rectangle(dc, 0, 0, r.right, r.bottom);
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old = SelectObject(dc, UiFont(12, true));
  SetTextColor(dc, RGB(255, 255, 255));
  RECT tt{6, 0, r.right - 6, kTitleH};
  DrawTextW(dc, b.caption.c_str(), -1, &tt, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
  SelectObject(dc, UiFont(12, false));
  SetTextColor(dc, RGB(0, 0, 0));
  RECT body{8, kTitleH + 6, r.right - 8, r.bottom - kButtonH - 14};
  DrawTextW(dc, b.text.c_str(), -1, &body, DT_LEFT | DT_WORDBREAK);
  for (size_t i = 0; i < b.buttons.size(); ++i) {
    RECT br = ButtonRect(b, i, r.bottom);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, br.left, br.top, br.right, br.bottom);
    DrawTextW(dc, ButtonName(b.buttons[i]), -1, &br, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  }
  SelectObject(dc, old);
  DeleteObject(face);
  DeleteObject(title);
  EndPaint(h, &ps);
}

int AskOnScreen(HWND owner, Box& b) {
  // Height: title, the wrapped text, the buttons.
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, UiFont(12, false));
  // The width is the body's width in PaintBox (8 pixels of margin each side), so the measured
  // height is the height the text is drawn in.
  RECT measure{0, 0, kBoxW - 16, 0};
  DrawTextW(dc, b.text.c_str(), -1, &measure, DT_LEFT | DT_WORDBREAK | DT_CALCRECT);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // For example, text 30 pixels high gives 20 + 12 + 30 + 22 + 16 = 100, placed at y = (320 − 100)
  // / 2 = 110; no box is taller than 300.
  int boxH = std::min<int>(300, kTitleH + 12 + (measure.bottom - measure.top) + kButtonH + 16);
  int y = (320 - boxH) / 2;
  HWND h = CreateWindowExW(WS_EX_TOPMOST, u"#MessageBox", b.caption.c_str(), WS_POPUP, kBoxX, y, kBoxW, boxH, nullptr,
                           nullptr, nullptr, &b);
  // Without a window nobody can answer, so the first button is taken.
  if (!h) return b.buttons.front();
  // With no owner given, the active window's top-level window is the one disabled.
  HWND ownerTop = TopLevelOf(owner ? owner : Sys().active);
  bool disable = ownerTop && IsWindowEnabled(ownerTop);
  if (disable) EnableWindow(ownerTop, FALSE);
  HWND oldFocus = GetFocus();
  ShowWindow(h, SW_SHOW);
  SetForegroundWindow(h);
  SetFocus(h);
  ModalLoop([](void* a) { return static_cast<Box*>(a)->answer != 0; }, &b);
  if (Find(h)) DestroyWindow(h);
  if (disable && Find(ownerTop)) {
    EnableWindow(ownerTop, TRUE);
    SetForegroundWindow(ownerTop);
  }
  // The focus goes back to where it was, if that window still exists.
  if (oldFocus && Find(oldFocus)) SetFocus(oldFocus);
  // A box left by quitting takes its first button.
  return b.answer ? b.answer : b.buttons.front();
}

}  // namespace

LRESULT MessageBoxProc(HWND h, UINT msg, WPARAM wp, LPARAM lp) {
  Window* w = Find(h);
  if (!w) return 0;
  if (msg == WM_CREATE) {
    // AskOnScreen's Box pointer arrives as the create parameter and is kept in userData; messages
    // before WM_CREATE find none and go to DefWindowProcW.
    w->userData = reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
    return 0;
  }
  Box* b = reinterpret_cast<Box*>(w->userData);
  if (!b) return DefWindowProcW(h, msg, wp, lp);
  switch (msg) {
    case WM_PAINT:
      PaintBox(h, *b);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_LBUTTONUP: {
      // The coordinates are client-relative, as ButtonRect's rectangles are.
      POINT p{short(LOWORD(lp)), short(HIWORD(lp))};
      RECT r = ClientRect(*w);
      for (size_t i = 0; i < b->buttons.size(); ++i) {
        RECT br = ButtonRect(*b, i, r.bottom);
        if (PtInRect(&br, p)) b->answer = b->buttons[i];
      }
      return 0;
    }
    case WM_KEYDOWN:
      if (wp == VK_RETURN) b->answer = b->buttons.front();
      if (wp == VK_ESCAPE) b->answer = b->buttons.back();
      return 0;
    case WM_CLOSE:
      // Closing the box answers with its last button, as Escape does.
      b->answer = b->buttons.back();
      return 0;
  }
  return DefWindowProcW(h, msg, wp, lp);
}

int MessageBoxHandler(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
  Box b;
  b.text = text ? text : u"";
  // A missing caption is shown as "Error".
  b.caption = caption ? caption : u"Error";
  b.buttons = ButtonsOf(type);
  const host::Backend* be = Backend();
  // The backend is given the caller's own pointers, which may be null.
  int answer = be->messageBoxAnswer ? be->messageBoxAnswer(text, caption, type) : 0;
  bool valid = false;
  for (int id : b.buttons) valid = valid || id == answer;
  // The backend's default, or an answer the box does not offer: the first button.
  if (answer == -1 || (answer && !valid)) answer = b.buttons.front();
  if (!answer) answer = AskOnScreen(owner, b);
  return answer;
}

}  // namespace ce::win
