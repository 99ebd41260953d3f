// A small handheld program to look at a backend by eye: a GDI-painted
// window with an edit control and the task bar, then direct-display frames
// of moving colour bars; the A key shows a message box. Ends when the
// window is closed.
#include <cstring>
#include "platform/ce/clock.h"
#include "platform/ce/gx/gx.h"
#include "platform/ce/msgbox.h"
#include "platform/ce/window/host.h"
#include "platform/ce/window/window.h"

using namespace ce;

namespace {
// The edit control that Main creates. It is hidden on the first tap, when drawing leaves GDI.
HWND g_edit;
// False while the window paints through GDI. The first stylus release sets it, and from then on
// the main loop draws frames instead of spinning idle.
bool g_gx = false;

LRESULT Proc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(h, &ps);
      RECT r{0, 0, 240, 320};
      HBRUSH sky = CreateSolidBrush(RGB(90, 160, 230));
      FillRect(dc, &r, sky);
      DeleteObject(sky);
      LOGFONTW lf{};
      lf.lfHeight = 28;
      lf.lfWeight = FW_BOLD;
      // Copies 12 bytes: the five UTF-16 characters of "Arial" plus the terminator, at two bytes
      // each. The rest of lfFaceName is already zero from lf{}.
      std::memcpy(lf.lfFaceName, u"Arial", 12);
      HFONT big = CreateFontIndirectW(&lf);
      // Escapement is in tenths of a degree, so 2700 turns the second font 270 degrees, and the
      // text at (230, 120) runs downward.
      lf.lfEscapement = 2700;
      lf.lfHeight = 14;
      HFONT turned = CreateFontIndirectW(&lf);
      SetBkMode(dc, TRANSPARENT);
      SetTextColor(dc, RGB(255, 255, 255));
      HGDIOBJ old = SelectObject(dc, big);
      RECT t{0, 60, 240, 100};
      DrawTextW(dc, u"Teeline2", -1, &t, DT_CENTER | DT_SINGLELINE);
      SelectObject(dc, turned);
      ExtTextOutW(dc, 230, 120, 0, nullptr, u"Rotated text", 12, nullptr);
      // Puts the original font back before both fonts are deleted, so that neither font is still
      // selected into the DC when it is deleted.
      SelectObject(dc, old);
      DeleteObject(big);
      DeleteObject(turned);
      EndPaint(h, &ps);
      return 0;
    }
    case WM_LBUTTONUP:
      // Only the first release switches modes; later releases just return 0.
      if (!g_gx) {
        // The first tap leaves GDI for the direct display.
        g_gx = true;
        ShowWindow(g_edit, SW_HIDE);
        SHFullScreen(h, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON);
        GXOpenDisplay(h, GX_FULLSCREEN);
      }
      return 0;
    case WM_KEYDOWN:
      if (wp == VK_APP1)  // the A key asks a question
        MessageBoxW(h, u"The course could not be loaded. Try again?", u"Exception Error",
                    MB_ABORTRETRYIGNORE | MB_ICONERROR);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(h, m, wp, lp);
}

int Main(HINSTANCE inst, HINSTANCE, LPWSTR, int show) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Proc;
  wc.hInstance = inst;
  wc.lpszClassName = u"PlatformDemo";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  RegisterClassW(&wc);
  HWND h = CreateWindowExW(0, u"PlatformDemo", u"Platform demo", WS_POPUP | WS_VISIBLE, 0, 0, 240, 320, nullptr,
                           nullptr, inst, nullptr);
  g_edit =
      CreateWindowExW(0, u"EDIT", u"Type here", WS_VISIBLE | WS_BORDER, 20, 140, 200, 20, h, nullptr, inst, nullptr);
  ShowWindow(h, show);
  SHFullScreen(h, SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_SHOWSTARTICON);
  SetFocus(g_edit);
  UpdateWindow(h);
  GXDisplayProperties p = GXGetDisplayProperties();
  DWORD frame = 0;
  for (;;) {
    MSG m;
    // Uses PeekMessageW rather than GetMessageW so that an empty queue falls through to frame
    // drawing instead of blocking.
    if (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) return int(m.wParam);
      TranslateMessage(&m);
      DispatchMessageW(&m);
      continue;
    }
    if (!g_gx) continue;
    DWORD start = GetTickCount();
    auto* line = static_cast<uint8_t*>(GXBeginDraw());
    if (line) {
      // Each row starts one row pitch further on. Within a row, d steps by the column pitch in
      // 16-bit units (cbxPitch >> 1), so the same loop follows whatever pixel layout the display
      // reports.
      for (int y = 0; y < 320; ++y, line += p.cbyPitch & ~1L) {
        auto* d = reinterpret_cast<uint16_t*>(line);
        for (int x = 0; x < 240; ++x, d += p.cbxPitch >> 1)
          *d = uint16_t((((x + frame) / 30) % 2) ? 0xF800 | ((y / 10) << 5) : 0x001F | ((y / 10) << 5));
      }
      GXEndDraw();
    }
    ++frame;
    // Spins until at least 32 ticks have passed since the frame began. The unsigned subtraction
    // stays correct even when the tick count wraps.
    while (GetTickCount() - start < 32) {
    }
  }
}
}  // namespace

int main(int argc, char** argv) { return host::RunProgram(argc, argv, Main); }
