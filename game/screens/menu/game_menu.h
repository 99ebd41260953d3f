// The in-game menu of the golf screen: ten items in a column centred over
// the round (top at y = 49) and the view and swing sub-menus beside it.
// The golf screen owns the gestures that open and close it and draws it
// last, over its own picture; the menu hands back what the golf screen must
// do, and carries out itself what is not the round's (options, pause, the
// score card over the round).
#pragma once

#include <cstdint>

#include "game/screens/common/screen_block.h"
#include "platform/ce/window/window.h"

// Item codes: 0-9 the menu, 10-13 the view sub-menu, 16-18 the swing sub-menu.
enum MenuCode : int {
  kMenuAbout = 0,
  kMenuOptions = 1,
  kMenuMulligan = 2,
  kMenuView = 3,
  kMenuSwing = 4,
  kMenuSave = 5,
  kMenuScore = 6,
  kMenuMainMenu = 7,
  kMenuPause = 8,
  kMenuExit = 9,
  kMenuViewTop = 10,
  kMenuViewFar = 11,
  kMenuViewTarget = 12,
  kMenuViewNormal = 13,
  kMenuSwingEasy = 16,
  kMenuSwingTwoTap = 17,
  kMenuSwingClassic = 18,
};

// What a stylus message on the menu asks of the golf screen.
enum class MenuRequest : uint8_t {
  kNone,     // nothing to do (a press, a sub-menu opened or closed)
  kOutside,  // released outside the menu and its sub-menus: the golf screen
             // decides (usually it closes the menu)
  kAbout,    // show the about panel; the menu has closed
  kPrompt,   // enter prompt sub-state `value` (5 mulligan, 6 save, 7 main
             // menu, 8 exit); savedScreen holds the back buffer as it was.
             // The menu has closed
  kView,     // `value`: the view chosen, 0 top, 1 far, 2 target, 3 normal
             // (also kept in MenuChoice.view); the menu has closed
  kSwing,    // `value`: the swing scheme chosen, 0 easy, 1 two-tap,
             // 2 classic (also kept in MenuChoice.swing); the menu has closed
  kShown,    // another screen was shown over the round (options dialog,
             // pause picture, score card) and has already returned or will
             // return with 255: the golf screen does nothing more with
             // this message
};

struct MenuAnswer {
  MenuRequest request;
  int code;   // the item's code, -1 for none
  int value;  // see MenuRequest
};

// Golf-screen prompt sub-states the four prompt items open.
inline constexpr int kPromptMulligan = 5;
inline constexpr int kPromptSave = 6;
inline constexpr int kPromptMainMenu = 7;
inline constexpr int kPromptExit = 8;

// The view and swing chosen last in the sub-menus; -1 until one is chosen.
struct MenuChoices {
  int view = -1;
  int swing = -1;
};

// Kept from one opening of the menu to the next, and read by the golf screen.
extern MenuChoices MenuChoice;

// The camera mode a view choice stands for: top 4, far 2, target 3,
// normal 1 (0 for no choice).
int ViewChoiceCameraMode(int viewChoice);

// Finds the menu's pictures in the golf screen's "main.blk" (kept by the
// golf screen while it is loaded) and builds the items: closed, no item
// selected, no sub-menu open. Call again after the block is loaded anew.
void SetUpGameMenu(const ScreenBlock& mainBlock);
// Forgets the pictures (before the golf screen frees its block).
void ReleaseGameMenu();

void OpenGameMenu();
// Closes the menu and any sub-menu; the menu's items are unselected, the
// sub-menus keep their chosen entry selected.
void CloseGameMenu();
bool GameMenuIsOpen();

// A stylus message (WM_LBUTTONDOWN or WM_LBUTTONUP, screen coordinates)
// while the menu is open; give it every one except those on the golf
// screen's own menu button. A press selects the item under it (with the
// tick sound); the release on the same item acts. A closed menu answers
// kNone.
MenuAnswer GameMenuInput(int x, int y, ce::UINT message);

// Draws the open menu and its open sub-menu into the back buffer; nothing
// when closed.
void DrawGameMenu(uint16_t* dest);
