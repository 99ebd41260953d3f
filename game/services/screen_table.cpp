#include "game/services/screen_table.h"

#include "game/services/app_state.h"
#include "platform/ce/trace.h"

ScreenTableState ScreenTable;

namespace {

void Call(void (*op)()) {
  if (op != nullptr) op();
}

}  // namespace

void FillScreenTable(const ScreenLists& lists) {
  for (int i = 0; i < kScreenCount; ++i) {
    ScreenTable.ops[i] = lists.ops[i];
    ScreenTable.wndProcs[i] = lists.wndProcs[i];
  }
  ScreenTable.current = 0;
  ScreenTable.saved = kNoSavedScreen;
}

int SwitchScreen(uint8_t next, int mode) {
  if (next == 0) ScreenTable.saved = kNoSavedScreen;  // the title forgets any saved screen
  const uint8_t saved = ScreenTable.saved;
  const uint8_t old = ScreenTable.current;
  const uint8_t target = next == kReturnScreen ? saved : next;
  // A return with nothing saved, or a number outside the table, would
  // index past it: such a switch is refused and nothing changes.
  if (target >= kScreenCount) {
    ce::Trace("screen %d -> %d mode %d refused", old, next, mode);
    return 1;
  }
  ce::Trace("screen %d -> %d mode %d", old, target, mode);

  if (mode == kSwitchPlain) Call(ScreenTable.ops[old].leave);
  ScreenTable.current = target;
  if (ScreenTable.stopChannel != nullptr)
    for (int channel = 0; channel < 3; ++channel) ScreenTable.stopChannel(channel);
  // A screen that is still the saved one kept its state: not entered again.
  if (ScreenTable.saved != target) Call(ScreenTable.ops[target].enter);
  // The title never has a screen to return to, in either mode.
  if (mode == kSwitchPush && next != kScreenTitle) ScreenTable.saved = old;
  ce::SetWindowLongW(App.mainWindow, ce::GWL_WNDPROC,
                     reinterpret_cast<ce::LONG_PTR>(ScreenTable.wndProcs[ScreenTable.current]));
  return 1;
}

void ScreenInputFromWindow(ce::UINT message) {
  ScreenInput input = ScreenTable.ops[ScreenTable.current].input;
  if (input != nullptr) input(UserInput.stylus, 1, message);
}
