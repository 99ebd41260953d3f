// The in-game menu's state, shared by its files: the items as option-group
// sprite buttons, the two sub-menus and where each is drawn.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/screens/controls/sprite_button.h"

inline constexpr int kMainItems = 10;
inline constexpr int kViewItems = 4;
inline constexpr int kSwingItems = 3;

struct SubMenu;

// The option-group variant of the sprite button: a sub-menu to open (or
// null) and the item's code, besides the button itself.
struct MenuItem {
  SpriteButton button;
  SubMenu* subMenu;
  int32_t code;
};

// A raw ground picture of the menu: its pixels and size.
struct MenuGround {
  const uint8_t* raw;
  size_t bytes;
};

struct SubMenu {
  MenuItem items[kViewItems];
  int count;
  int firstCode;
  int left, top;  // the ground's top-left corner
  bool open;
};

struct GameMenuState {
  MenuGround top, item, end;           // "menu_top.raw", "menuitem.raw", "menu_end.raw"
  MenuGround subTop, subItem, subEnd;  // the same for the sub-menus
  MenuItem items[kMainItems];
  SubMenu view, swing;
  bool open;
  int pressedCode;  // the item under the last press, -1 for none
};

// Opened over the golf screen from its window procedure, which takes no argument of ours.
extern GameMenuState Menu;

// Where the menu's column lies (centred, top at y = 49), a ground row is
// 22 high and an item sits 4 right and 1 down on its ground.
inline constexpr int kMenuTop = 49;
inline constexpr int kMenuWidth = 124;
inline constexpr int kMenuLeft = (240 - kMenuWidth) / 2;
inline constexpr int kSubMenuLeft = 140;
inline constexpr int kSubMenuWidth = 96;
inline constexpr int kCapHeight = 8;
inline constexpr int kRowHeight = 22;
inline constexpr int kItemInsetX = 4;
inline constexpr int kItemInsetY = 1;

// The ground rectangle of the menu column and of a sub-menu.
SpriteRect MenuRect();
SpriteRect SubMenuRect(const SubMenu& sub);
// The item at the point: the open sub-menu's first, then the menu's; null
// for none.
MenuItem* ItemAt(int x, int y);
// The round as it was under the menu when the menu was last drawn (the
// pause picture shows the round, not the menu); the back buffer given when
// the menu has not been drawn since it was set up.
const uint16_t* PictureUnderMenu(const uint16_t* backBuffer);
void ForgetPictureUnderMenu();
// The sub-menu shown open, or null.
SubMenu* OpenSubMenu();
