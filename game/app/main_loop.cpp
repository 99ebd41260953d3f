#include "game/app/startup.h"
#include "game/services/app_state.h"
#include "game/services/screen_table.h"
#include "game/services/text_entry.h"

bool RunMainLoop() {
  while (ScreenTable.current != kScreenQuit) {
    ce::MSG msg;
    if (!ce::PeekMessageW(&msg, nullptr, 0, 0, ce::PM_REMOVE)) {
      // The pause picture and the dialog backdrop only wait for messages.
      if (ScreenTable.current != kScreenPause && ScreenTable.current != kScreenDialog) {
        auto frame = ScreenTable.ops[ScreenTable.current].frame;
        if (frame != nullptr) frame();
      }
      continue;
    }
    if (msg.message == ce::WM_QUIT) return false;
    if (msg.message == ce::WM_KEYDOWN && msg.hwnd == NameEntry.edit && NameEntry.edit != nullptr &&
        msg.wParam == ce::VK_RETURN)
      ConfirmTextEntry();
    ce::TranslateMessage(&msg);
    ce::DispatchMessageW(&msg);
  }
  return true;
}
