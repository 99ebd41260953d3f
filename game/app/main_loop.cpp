#include "game/app/startup.h"
#include "game/services/app_state.h"
#include "game/services/screen_table.h"
#include "game/services/text_entry.h"

namespace {
bool ScreenWaitsForInput(uint8_t screen) { return screen == kScreenPause || screen == kScreenDialog; }
}  // namespace

bool RunMainLoop() {
  while (ScreenTable.current != kScreenQuit) {
    ce::MSG msg;
    if (!ce::PeekMessageW(&msg, nullptr, 0, 0, ce::PM_REMOVE)) {
      // The pause picture and the dialog backdrop only wait for messages;
      // the animated screens draw their next frame (which paces itself).
      auto frame = ScreenTable.ops[ScreenTable.current].frame;
      if (ScreenWaitsForInput(ScreenTable.current) || frame == nullptr)
        ce::WaitMessage();
      else
        frame();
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
