#include "game/services/text_entry.h"

#include <cstring>

#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/media_hooks.h"
#include "game/services/window_procs.h"

ce::HWND NameEdit = nullptr;
ce::WCHAR NameEntryText[kNameEntryChars] = {};

namespace {

void InstallProc(ce::WNDPROC proc) {
  ce::SetWindowLongW(MainWindow, ce::GWL_WNDPROC, reinterpret_cast<ce::LONG_PTR>(proc));
}

}  // namespace

void CreateNameEdit(ce::HWND parent) {
  NameEdit = ce::CreateWindowExW(0, u"EDIT", u"", ce::WS_VISIBLE | ce::WS_BORDER, 0, 0, 100, 16, parent, nullptr,
                                 AppInstance, nullptr);
  if (NameEdit != nullptr) ce::ShowWindow(NameEdit, ce::SW_HIDE);
}

void BeginTextEntry(const ce::WCHAR* currentText) {
  ce::GXSuspend();
  if (Display.backBuffer != nullptr) {
    if (Display.savedScreen != nullptr) std::memcpy(Display.savedScreen, Display.backBuffer, kScreenBytes);
    CopyToGdiSurface(Display.backBuffer);
  }
  if (NameEdit != nullptr) {
    ce::SetWindowTextW(NameEdit, currentText != nullptr ? currentText : u"");
    ce::ShowWindow(NameEdit, ce::SW_SHOW);
    ce::SetFocus(NameEdit);
  }
  InstallProc(TextEntryWndProc);
  ce::SHFullScreen(MainWindow, kShowInputPanelButton);
  ce::InvalidateRect(MainWindow, nullptr, false);
  ce::UpdateWindow(MainWindow);
}

void ConfirmTextEntry() {
  ce::WCHAR typed[kNameEntryChars] = {};
  if (NameEdit != nullptr) ce::GetWindowTextW(NameEdit, typed, kNameEntryChars);
  typed[kNameEntryChars - 1] = 0;
  if (typed[0] != 0) std::memcpy(NameEntryText, typed, sizeof NameEntryText);
  if (NameEdit != nullptr) ce::ShowWindow(NameEdit, ce::SW_HIDE);
  InstallProc(StandardWndProc);
  ce::SHFullScreen(MainWindow, kHideShellBars);
  if (Display.backBuffer != nullptr && Display.savedScreen != nullptr)
    std::memcpy(Display.backBuffer, Display.savedScreen, kScreenBytes);
  ce::GXResume();
}
