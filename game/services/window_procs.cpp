/*
 * Holds the main window's message procedures, one of which is installed at a time. StandardWndProc
 * stores the stylus point in UserInput and passes presses and releases to the current screen. The
 * text-entry, pause and backdrop procedures repaint from a drawing context, and the first two
 * react to a stylus release. WindowHooks carries what the screens supply, since the system calls
 * these procedures with no context of ours.
 */
#include "game/services/window_procs.h"

#include <cstring>

#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/media_hooks.h"
#include "game/services/screen_table.h"
#include "game/services/text_entry.h"

WindowProcHooks WindowHooks;

namespace {

// The stylus point of a message: x in the low word, y in the high word,
// kept signed so a drag beyond the window's left or top edge stays negative.
void StoreStylusPoint(ce::LPARAM lParam) {
  // For example lParam 0xFFF60010 gives x = 16 and y = -10.
  UserInput.stylus.x = static_cast<int16_t>(lParam & 0xFFFF);
  UserInput.stylus.y = static_cast<int16_t>((lParam >> 16) & 0xFFFF);
}

void PaintFromDC(ce::HWND window, ce::HDC source) {
  ce::PAINTSTRUCT ps;
  ce::HDC dc = ce::BeginPaint(window, &ps);
  // With a null source nothing is drawn, but BeginPaint/EndPaint still validate the region, so
  // WM_PAINT is not re-sent.
  if (source != nullptr) ce::BitBlt(dc, 0, 0, kScreenWidth, kScreenHeight, source, 0, 0, ce::SRCCOPY);
  ce::EndPaint(window, &ps);
}

}  // namespace

ce::LRESULT StandardWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  switch (message) {
    case ce::WM_CREATE:
      // The window being created is the parent: App.mainWindow is only
      // known once creation has returned.
      CreateNameEdit(window);
      return 0;
    case ce::WM_DESTROY:
      ce::PostQuitMessage(0);
      return 0;
    case ce::WM_ACTIVATE:
    case ce::WM_TIMER:
      return 0;
    case ce::WM_LBUTTONDOWN:
      StoreStylusPoint(lParam);
      ScreenInputFromWindow(ce::WM_LBUTTONDOWN);
      return 0;
    case ce::WM_LBUTTONUP:
      // A dropped release leaves the press's point in UserInput, because the point is stored only
      // after this test.
      if (WindowHooks.swingInputState != nullptr && WindowHooks.swingInputState() == 2) return 0;
      StoreStylusPoint(lParam);
      ScreenInputFromWindow(ce::WM_LBUTTONUP);
      return 0;
    default:
      return ce::DefWindowProcW(window, message, wParam, lParam);
  }
}

ce::LRESULT TextEntryWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  switch (message) {
    case ce::WM_PAINT:
      PaintFromDC(window, GdiSurfaceDC());
      return 0;
    case ce::WM_KEYDOWN:
      return 0;
    case ce::WM_LBUTTONUP:
      StoreStylusPoint(lParam);
      // ConfirmTextEntry reinstalls StandardWndProc, so the next messages go there.
      ConfirmTextEntry();
      return 0;
    default:
      return ce::DefWindowProcW(window, message, wParam, lParam);
  }
}

ce::LRESULT PauseWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  switch (message) {
    case ce::WM_PAINT:
      PaintFromDC(window, WindowHooks.pausePictureDC);
      return 0;
    case ce::WM_LBUTTONUP:
      StoreStylusPoint(lParam);
      ce::SHFullScreen(App.mainWindow, kHideShellBars);
      // The saved screen goes into the pause picture before leaving, then the display resumes.
      if (WindowHooks.pausePicturePixels != nullptr && Display.savedScreen != nullptr)
        std::memcpy(WindowHooks.pausePicturePixels, Display.savedScreen, kScreenBytes);
      SwitchScreen(kReturnScreen, kSwitchPush);
      ce::GXResume();
      return 0;
    default:
      return ce::DefWindowProcW(window, message, wParam, lParam);
  }
}

ce::LRESULT DialogBackdropWndProc(ce::HWND window, ce::UINT message, ce::WPARAM wParam, ce::LPARAM lParam) {
  if (message == ce::WM_PAINT) {
    PaintFromDC(window, nullptr);
    return 0;
  }
  return ce::DefWindowProcW(window, message, wParam, lParam);
}
