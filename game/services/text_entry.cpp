/*
 * Moves name entry between the full-screen display and a GDI edit control. CreateNameEdit makes
 * the hidden edit once, at window creation. BeginTextEntry suspends the display, saves the back
 * buffer and swaps in TextEntryWndProc. ConfirmTextEntry undoes each step and restores the saved
 * pixels before resuming. The two calls must be paired, since the saved screen and the installed
 * procedure are state they share.
 */
#include "game/services/text_entry.h"

#include <cstring>

#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/media_hooks.h"
#include "game/services/window_procs.h"

TextEntryState NameEntry;

namespace {

// Replaces the main window's procedure; both entry calls switch procedures only through here.
void InstallProc(ce::WNDPROC proc) {
  ce::SetWindowLongW(App.mainWindow, ce::GWL_WNDPROC, reinterpret_cast<ce::LONG_PTR>(proc));
}

}  // namespace

void CreateNameEdit(ce::HWND parent) {
  NameEntry.edit = ce::CreateWindowExW(0, u"EDIT", u"", ce::WS_VISIBLE | ce::WS_BORDER, 0, 0, 100, 16, parent, nullptr,
                                       App.instance, nullptr);
  if (NameEntry.edit != nullptr) ce::ShowWindow(NameEntry.edit, ce::SW_HIDE);
}

void BeginTextEntry(const ce::WCHAR* currentText) {
  ce::GXSuspend();
  if (Display.backBuffer != nullptr) {
    if (Display.savedScreen != nullptr) std::memcpy(Display.savedScreen, Display.backBuffer, kScreenBytes);
    CopyToGdiSurface(Display.backBuffer);
  }
  if (NameEntry.edit != nullptr) {
    ce::SetWindowTextW(NameEntry.edit, currentText != nullptr ? currentText : u"");
    ce::ShowWindow(NameEntry.edit, ce::SW_SHOW);
    ce::SetFocus(NameEntry.edit);
  }
  InstallProc(TextEntryWndProc);
  ce::SHFullScreen(App.mainWindow, kShowInputPanelButton);
  ce::InvalidateRect(App.mainWindow, nullptr, false);
  ce::UpdateWindow(App.mainWindow);
}

void ConfirmTextEntry() {
  // Zeroed and then terminated at the last slot, so typed holds a string even with no edit or a
  // full buffer.
  ce::WCHAR typed[kNameEntryChars] = {};
  if (NameEntry.edit != nullptr) ce::GetWindowTextW(NameEntry.edit, typed, kNameEntryChars);
  typed[kNameEntryChars - 1] = 0;
  // An empty entry leaves NameEntry.text untouched; otherwise all 128 characters are copied, zero
  // tail included.
  if (typed[0] != 0) std::memcpy(NameEntry.text, typed, sizeof NameEntry.text);
  if (NameEntry.edit != nullptr) ce::ShowWindow(NameEntry.edit, ce::SW_HIDE);
  InstallProc(StandardWndProc);
  ce::SHFullScreen(App.mainWindow, kHideShellBars);
  // Puts back the pixels saved by BeginTextEntry before the display resumes.
  if (Display.backBuffer != nullptr && Display.savedScreen != nullptr)
    std::memcpy(Display.backBuffer, Display.savedScreen, kScreenBytes);
  ce::GXResume();
}
