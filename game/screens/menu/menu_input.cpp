// The menu's stylus handling: a press selects the item under it, the
// release on that same item acts.
#include <cstring>

#include "game/screens/common/screen_block.h"
#include "game/screens/common/screen_display.h"
#include "game/screens/menu/game_menu.h"
#include "game/screens/menu/menu_state.h"
#include "game/screens/options/options_dialog.h"
#include "game/screens/pause/pause_picture.h"
#include "game/services/screen_table.h"
#include "platform/ce/trace.h"

namespace {

// Indexed by item code, so the order must follow MenuCode 0 to 9. These names are used only for
// trace output.
constexpr const char* kItemNames[] = {"about", "options", "mulligan",  "view",  "swing",
                                      "save",  "score",   "main menu", "pause", "exit"};
// Indexed by the choice, which is the entry's code minus its sub-menu's first code.
constexpr const char* kViewNames[kViewItems] = {"top", "far", "target", "normal"};
constexpr const char* kSwingNames[kSwingItems] = {"easy", "two-tap", "classic"};

// Right and bottom edges are outside the rectangle.
bool Inside(const SpriteRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

bool OnMenu(int x, int y) {
  const SubMenu* sub = OpenSubMenu();
  // An open sub-menu counts as part of the menu, so a release on its empty space does not close
  // anything.
  return Inside(MenuRect(), x, y) || (sub != nullptr && Inside(SubMenuRect(*sub), x, y));
}

// A sub-menu shows its chosen entry selected, the others not.
void ShowChoice(SubMenu* sub, int choice) {
  for (int i = 0; i < sub->count; ++i) SetPressed(&sub->items[i].button, i == choice);
}

void UnselectMainItems() {
  for (MenuItem& item : Menu.items) SetPressed(&item.button, false);
}

// Undoes the pressed look of an item that was pressed but not chosen.
void DropPress() {
  if (Menu.pressedCode < 0) return;
  if (Menu.pressedCode < kMainItems) {
    MenuItem& item = Menu.items[Menu.pressedCode];
    // A main item whose sub-menu is open keeps its pressed look.
    SetPressed(&item.button, item.subMenu != nullptr && item.subMenu->open);
  } else {
    // A sub-menu entry was pressed, so both sub-menus go back to showing their chosen entries.
    ShowChoice(&Menu.view, MenuChoice.view);
    ShowChoice(&Menu.swing, MenuChoice.swing);
  }
  Menu.pressedCode = -1;
}

MenuAnswer Answer(MenuRequest request, int code, int value) { return {request, code, value}; }

MenuAnswer ToggleSubMenu(MenuItem* item) {
  SubMenu* sub = item->subMenu;
  const bool opening = !sub->open;
  // Both sub-menus close first, so at most one is ever open and opening one closes the other.
  Menu.view.open = false;
  Menu.swing.open = false;
  UnselectMainItems();
  sub->open = opening;
  SetPressed(&item->button, opening);
  ce::Trace("menu %s %s", kItemNames[item->code], opening ? "opened" : "closed");
  return Answer(MenuRequest::kNone, item->code, 0);
}

// The prompt items: the golf screen draws its prompt over the picture kept here.
MenuAnswer Prompt(int code, int prompt) {
  uint16_t* back = ScreenBackBuffer();
  uint16_t* saved = ScreenSavedBuffer();
  // The back buffer is copied before the menu closes; the copy is skipped when either buffer is
  // missing.
  if (back != nullptr && saved != nullptr) std::memcpy(saved, back, kScreenPixels * 2);
  CloseGameMenu();
  return Answer(MenuRequest::kPrompt, code, prompt);
}

MenuAnswer Choose(SubMenu* sub, int code, int* choice, const char* kind, const char* const* names,
                  MenuRequest request) {
  *choice = code - sub->firstCode;
  ShowChoice(sub, *choice);
  ce::Trace("menu %s %s", kind, names[*choice]);
  CloseGameMenu();
  return Answer(request, code, *choice);
}

MenuAnswer Act(MenuItem* item) {
  const int code = item->code;
  // Codes from kMainItems up are sub-menu entries: 16 and above are swing entries, the rest view
  // entries.
  if (code >= kMainItems) {
    if (code >= kMenuSwingEasy)
      return Choose(&Menu.swing, code, &MenuChoice.swing, "swing", kSwingNames, MenuRequest::kSwing);
    return Choose(&Menu.view, code, &MenuChoice.view, "view", kViewNames, MenuRequest::kView);
  }
  if (item->subMenu != nullptr) return ToggleSubMenu(item);
  ce::Trace("menu %s", kItemNames[code]);
  // The item is unpressed before it acts, because some actions show other screens.
  SetPressed(&item->button, false);
  switch (code) {
    case kMenuAbout:
      CloseGameMenu();
      return Answer(MenuRequest::kAbout, code, 0);
    case kMenuOptions:
      // The options dialog runs and returns here; the menu is not closed.
      RunOptionsDialog();
      return Answer(MenuRequest::kShown, code, 0);
    case kMenuScore:
      SwitchScreen(kScreenScoreboard, kSwitchPush);
      return Answer(MenuRequest::kShown, code, 0);
    case kMenuPause:
      CloseGameMenu();
      // Without a surface to show it on the round simply goes on.
      return Answer(ShowPausePicture(PictureUnderMenu(ScreenBackBuffer())) ? MenuRequest::kShown : MenuRequest::kNone,
                    code, 0);
    case kMenuMulligan:
      return Prompt(code, kPromptMulligan);
    case kMenuSave:
      return Prompt(code, kPromptSave);
    case kMenuMainMenu:
      return Prompt(code, kPromptMainMenu);
    // Exit, and any other code that reaches this point, opens the exit prompt.
    default:
      return Prompt(code, kPromptExit);
  }
}

}  // namespace

void OpenGameMenu() {
  // Opening an open menu does nothing; opening it fresh forgets any earlier press.
  if (Menu.open) return;
  Menu.open = true;
  Menu.pressedCode = -1;
  ce::Trace("menu open");
}

void CloseGameMenu() {
  if (!Menu.open) return;
  Menu.open = false;
  Menu.view.open = false;
  Menu.swing.open = false;
  Menu.pressedCode = -1;
  UnselectMainItems();
  ShowChoice(&Menu.view, MenuChoice.view);
  ShowChoice(&Menu.swing, MenuChoice.swing);
  ce::Trace("menu close");
}

bool GameMenuIsOpen() { return Menu.open; }

MenuAnswer GameMenuInput(int x, int y, ce::UINT message) {
  if (!Menu.open) return Answer(MenuRequest::kNone, -1, 0);
  MenuItem* item = ItemAt(x, y);
  if (message == ce::WM_LBUTTONDOWN) {
    DropPress();  // a second press without a release in between
    if (item == nullptr) return Answer(MenuRequest::kNone, -1, 0);
    PlayScreenSound("tick_8.wav", 0, false);
    SetPressed(&item->button, true);
    Menu.pressedCode = item->code;
    return Answer(MenuRequest::kNone, item->code, 0);
  }
  if (message != ce::WM_LBUTTONUP) return Answer(MenuRequest::kNone, -1, 0);
  // An item acts only when the release lands on the same item that was pressed. A release
  // elsewhere undoes the press below.
  if (item != nullptr && item->code == Menu.pressedCode) {
    Menu.pressedCode = -1;
    return Act(item);
  }
  DropPress();
  // A release on the menu's own space, away from any item, does nothing.
  if (OnMenu(x, y)) return Answer(MenuRequest::kNone, -1, 0);
  if (SubMenu* sub = OpenSubMenu(); sub != nullptr) {
    // Outside everything: first the sub-menu folds away, then the menu may.
    sub->open = false;
    UnselectMainItems();
    return Answer(MenuRequest::kNone, -1, 0);
  }
  // Only with no sub-menu open does a release outside hand the decision to the golf screen.
  return Answer(MenuRequest::kOutside, -1, 0);
}
