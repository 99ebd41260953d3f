// The shell's full-screen call and the bars it shows or hides: the task bar
// (a strip along the top with the start icon and the foreground window's
// title) and the input-panel button (bottom right).
#include "platform/ce/gdi/screen.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"
#include "platform/ce/window/window_internal.h"

namespace ce {
namespace win {

namespace {
// Each call creates a brush, fills with it and deletes it at once, so no brush outlives the call;
// the right and bottom edges are exclusive, as FillRect treats them.
void Fill(HDC dc, int l, int t, int r, int b, COLORREF c) {
  RECT rc{l, t, r, b};
  HBRUSH br = CreateSolidBrush(c);
  FillRect(dc, &rc, br);
  DeleteObject(br);
}
}  // namespace

void PaintShellBars(uint16_t* picture) {
  DWORD st = Sys().shellState;
  bool bar = st & SHFS_SHOWTASKBAR, sip = st & SHFS_SHOWSIPBUTTON;
  // Returns before creating a buffer DC when neither bar is shown, leaving the picture untouched.
  if (!bar && !sip) return;
  HDC dc = screen::CreateBufferDC(picture);
  if (bar) {
    Fill(dc, 0, 0, screen::kWidth, kTaskBarHeight, RGB(0, 40, 120));
    int textLeft = 6;
    if (st & SHFS_SHOWSTARTICON) {
      // The start icon: a small four-coloured flag.
      Fill(dc, 5, 5, 13, 12, RGB(230, 60, 40));
      Fill(dc, 14, 5, 22, 12, RGB(60, 180, 60));
      Fill(dc, 5, 13, 13, 20, RGB(40, 110, 230));
      Fill(dc, 14, 13, 22, 20, RGB(250, 200, 40));
      textLeft = 28;
    }
    // The title is that of the active window; with none the bar is drawn without text.
    Window* top = Find(Sys().active);
    if (top) {
      HGDIOBJ old = SelectObject(dc, UiFont(13, true));
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(255, 255, 255));
      RECT tr{textLeft, 0, screen::kWidth - 4, kTaskBarHeight};
      DrawTextW(dc, top->text.c_str(), -1, &tr, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
      // Restoring the old font keeps the cached UI font from staying selected in a DC that is
      // about to be deleted.
      SelectObject(dc, old);
    }
  }
  if (sip) {
    // The input-panel button: a key board drawn in a small box.
    int l = screen::kWidth - 30, t = screen::kHeight - 24;
    Fill(dc, l, t, l + 28, t + 22, RGB(0, 40, 120));
    Fill(dc, l + 4, t + 5, l + 24, t + 17, RGB(230, 230, 230));
    for (int k = 0; k < 4; ++k) Fill(dc, l + 6 + 4 * k, t + 7, l + 8 + 4 * k, t + 9, RGB(40, 40, 40));
    Fill(dc, l + 8, t + 12, l + 20, t + 14, RGB(40, 40, 40));
  }
  screen::DeleteBufferDC(dc);
}

// Quote and backslash get a backslash before them, and a newline becomes the two characters \n.
// For example, a"b becomes "a\"b". Other bytes pass through unchanged.
std::string TraceQuote(const std::u16string& text) {
  std::string out = "\"";
  for (char c : WideToUtf8(text)) {
    if (c == '"' || c == '\\') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out + "\"";
}

void TitleChanged(const Window& w) {
  Trace("title %s", TraceQuote(w.text).c_str());
  // Rewrites this window's record so other processes find the new title.
  RecordTopLevel(w);
  if (Sys().backend && Sys().backend->setTitle) Sys().backend->setTitle(WideToUtf8(w.text));
  if (Sys().shellState & SHFS_SHOWTASKBAR) screen::MarkChanged();
}

}  // namespace win

BOOL SHFullScreen(HWND hwnd, DWORD state) {
  using namespace win;
  if (!Find(hwnd)) return FALSE;
  DWORD& st = Sys().shellState;
  DWORD old = st;
  // Each show bit is applied before its hide bit, so a state carrying both hides the bar.
  if (state & SHFS_SHOWTASKBAR) st |= SHFS_SHOWTASKBAR;
  if (state & SHFS_HIDETASKBAR) st &= ~SHFS_SHOWTASKBAR;
  if (state & SHFS_SHOWSIPBUTTON) st |= SHFS_SHOWSIPBUTTON;
  if (state & SHFS_HIDESIPBUTTON) st &= ~SHFS_SHOWSIPBUTTON;
  if (state & SHFS_SHOWSTARTICON) st |= SHFS_SHOWSTARTICON;
  if (state & SHFS_HIDESTARTICON) st &= ~SHFS_SHOWSTARTICON;
  if (st != old) screen::MarkChanged();
  return TRUE;
}

int GetSystemMetrics(int index) {
  switch (index) {
    case SM_CXSCREEN:
      return screen::kWidth;
    case SM_CYSCREEN:
      return screen::kHeight;
  }
  return 0;
}

BOOL SystemParametersInfoW(UINT action, UINT, void* out, UINT) {
  if (action != SPI_GETWORKAREA || !out) return FALSE;
  // With the task bar shown the work area is {0, 26, width, height}.
  int top = (win::Sys().shellState & SHFS_SHOWTASKBAR) ? kTaskBarHeight : 0;
  *static_cast<RECT*>(out) = RECT{0, top, screen::kWidth, screen::kHeight};
  return TRUE;
}

BOOL SHInitDialog(SHINITDLGINFO* info) {
  using namespace win;
  if (!info || !Find(info->hDlg)) return FALSE;
  if ((info->dwMask & SHIDIM_FLAGS) && (info->dwFlags & (SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_FULLSCREENNOMENUBAR)))
    MoveWindow(info->hDlg, 0, kTaskBarHeight, screen::kWidth, screen::kHeight - kTaskBarHeight, TRUE);
  return TRUE;
}

}  // namespace ce
