#include "game/services/screen_table.h"

#include "game/services/app_state.h"
#include "platform/ce/trace.h"

ScreenOps ScreenTable[kScreenCount] = {};
ce::WNDPROC ScreenWndProcs[kScreenCount] = {};
uint8_t CurrentScreen = 0;
uint8_t SavedScreen = kNoSavedScreen;
StopChannelFn StopChannelRoutine = nullptr;

namespace {

void Call(void (*op)()) {
  if (op != nullptr) op();
}

}  // namespace

void FillScreenTable(const ScreenLists& lists) {
  for (int i = 0; i < kScreenCount; ++i) {
    ScreenTable[i] = lists.ops[i];
    ScreenWndProcs[i] = lists.wndProcs[i];
  }
  CurrentScreen = 0;
  SavedScreen = kNoSavedScreen;
}

int SwitchScreen(uint8_t next, int mode) {
  if (next == 0) SavedScreen = kNoSavedScreen;  // the title forgets any saved screen
  const uint8_t saved = SavedScreen;
  const uint8_t old = CurrentScreen;
  const uint8_t target = next == kReturnScreen ? saved : next;
  // A return with nothing saved, or a number outside the table, would
  // index past it: such a switch is refused and nothing changes.
  if (target >= kScreenCount) {
    ce::Trace("screen %d -> %d mode %d refused", old, next, mode);
    return 1;
  }
  ce::Trace("screen %d -> %d mode %d", old, target, mode);

  if (mode == kSwitchPlain) Call(ScreenTable[old].leave);
  CurrentScreen = target;
  if (StopChannelRoutine != nullptr)
    for (int channel = 0; channel < 3; ++channel) StopChannelRoutine(channel);
  // A screen that is still the saved one kept its state: not entered again.
  if (SavedScreen != target) Call(ScreenTable[target].enter);
  // The title never has a screen to return to, in either mode.
  if (mode == kSwitchPush && next != kScreenTitle) SavedScreen = old;
  ce::SetWindowLongW(MainWindow, ce::GWL_WNDPROC, reinterpret_cast<ce::LONG_PTR>(ScreenWndProcs[CurrentScreen]));
  return 1;
}

void ScreenInputFromWindow(ce::UINT message) {
  ScreenInput input = ScreenTable[CurrentScreen].input;
  if (input != nullptr) input(StylusPoint, 1, message);
}
