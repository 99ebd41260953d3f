// The player-selection screen's enter, leave and frame operations: loading,
// the slide between the pages and the hand-over to text entry.
#include "game/screens/select/select_screen.h"

#include "game/records/setup/player_names.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/select/select_state.h"
#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/pacing.h"
#include "game/services/text_entry.h"
#include "game/services/window_procs.h"
#include "platform/ce/clock.h"
#include "platform/ce/text.h"

SelectState Select = {};

namespace {

constexpr int kTitleSoundChannel = 3;

bool TextEntryRunning() {
  return App.mainWindow != nullptr &&
         ce::GetWindowLongW(App.mainWindow, ce::GWL_WNDPROC) == reinterpret_cast<ce::LONG_PTR>(&TextEntryWndProc);
}

void AdvanceSlide() {
  if (Select.slideForward) {
    Select.offset += Select.speed;
    Select.speed -= 1.25f;
    if (Select.speed < 1.0f) Select.speed = 1.0f;
    if (Select.offset > 240.0f) {
      Select.page = 1;
      Select.offset = 0.0f;
      Select.speed = 0.0f;
      Select.slideForward = Select.slideBack = false;
    }
  } else if (Select.slideBack) {
    Select.offset += Select.speed;
    Select.speed += 1.25f;
    if (Select.offset > 214.0f) Select.speed = 1.0f;
    if (Select.offset > 240.0f) {
      Select.page = 0;
      Select.offset = 0.0f;
      Select.speed = kSlideStartSpeed;
      Select.slideForward = Select.slideBack = false;
      if (App.mainWindow != nullptr)
        ce::SetWindowLongW(App.mainWindow, ce::GWL_WNDPROC, reinterpret_cast<ce::LONG_PTR>(&StandardWndProc));
    }
  }
}

// The typed name (already in NameEntry.text) becomes the player's.
void TakeTypedName() {
  Select.nameEntryOpen = false;
  ce::StrCopyW(Select.setup.players[Select.nameEntryRow].name, kPlayerNameChars, NameEntry.text);
}

// The edit goes over the row's name field and takes at most the 15
// characters a player name holds. It opens empty, so what is typed becomes
// the name; confirming it empty keeps the old name.
void BeginNameEntry() {
  Select.nameEntryRequested = false;
  Select.nameEntryOpen = true;
  ce::StrCopyW(NameEntry.text, kNameEntryChars, Select.setup.players[Select.nameEntryRow].name);
  if (NameEntry.edit != nullptr) {
    int x = 0;
    int y = 0;
    NameFieldOrigin(Select.nameEntryRow, &x, &y);
    ce::MoveWindow(NameEntry.edit, x, y, 100, 16, false);
    ce::SendMessageW(NameEntry.edit, ce::EM_LIMITTEXT, kPlayerNameChars - 1, 0);
  }
  BeginTextEntry(u"");
}

}  // namespace

void SelectEnter() {
  const bool practice = RoundSetupValues.practice != 0;
  Select = {};
  AllocCoursePreview(&Select.courses);
  ListCourses(&Select.courses);
  InitDefaultNames();
  InitGameSetup(&Select.setup);
  Select.addAllowed = !practice;

  LoadScreenBlock(&Select.block, "teeline2dat\\selectplayer\\selectplayer.blk");
  LayOutSelectControls(practice);
  LoadCourseDetails();

  Select.page = 0;
  Select.offset = 0.0f;
  Select.speed = kSlideStartSpeed;
  Select.profileChoices = 4;
  Display.lastPresentTick = ce::GetTickCount();
  if (NameEntry.edit != nullptr) {
    int x = 0;
    int y = 0;
    NameFieldOrigin(0, &x, &y);
    ce::MoveWindow(NameEntry.edit, x, y, 100, 16, false);
    ce::ShowWindow(NameEntry.edit, ce::SW_HIDE);
  }
}

void SelectLeave() {
  if (ScreenTable.stopChannel != nullptr) ScreenTable.stopChannel(kTitleSoundChannel);
  FreeScreenBlock(&Select.block);
  FreeCourseCatalogue(&Select.courses);
}

void SelectFrame() {
  // While a name is typed the screen belongs to the edit: nothing is drawn.
  if (TextEntryRunning()) return;
  if (Select.nameEntryOpen) TakeTypedName();
  SelectInput({0, 0}, 0, 0);
  if (ScreenTable.current != kScreenPlayerSelect || ScreenBackBuffer() == nullptr) return;
  // The frame shows the slide where it stands; the step comes after.
  DrawSelectFrame(ScreenBackBuffer());
  AdvanceSlide();
  if (Select.nameEntryRequested) {
    BeginNameEntry();
  } else {
    PresentPaced();
  }
  Display.lastPresentTick = ce::GetTickCount();
}
