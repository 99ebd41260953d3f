// The menu's items, their pictures from the golf screen's block and their
// places.
#include "game/screens/menu/game_menu.h"
#include "game/screens/menu/menu_state.h"

// The one shared menu state. SetUpGameMenu and ReleaseGameMenu reset it to zero, and every
// function below reads or fills it directly.
GameMenuState Menu = {};
MenuChoices MenuChoice;

namespace {

// The block names of an item's two pictures. InitSpriteButton receives them as the normal and the
// selected picture.
struct ItemPictures {
  const char* normal;
  const char* selected;
};

// In code order: the menu 0-9, the view sub-menu 10-13, the swing sub-menu 16-18.
constexpr ItemPictures kMainPictures[kMainItems] = {
    {"about1.lle", "about2.lle"}, {"option1.lle", "option2.lle"}, {"muligan1.lle", "muligan2.lle"},
    {"view1.lle", "view2.lle"},   {"swing1.lle", "swing2.lle"},   {"save1.lle", "save2.lle"},
    {"score1.lle", "score2.lle"}, {"m_menu1.lle", "m_menu2.lle"}, {"pause1.lle", "pause2.lle"},
    {"exit1.lle", "exit2.lle"},
};
// BuildSubMenu gives entry i the code kMenuViewTop + i, so the order here fixes each view item's
// code. ViewChoiceCameraMode maps a view index in this same order.
constexpr ItemPictures kViewPictures[kViewItems] = {
    {"top1.lle", "top2.lle"}, {"far1.lle", "far2.lle"}, {"target1.lle", "target2.lle"}, {"normal1.lle", "normal2.lle"}};
constexpr ItemPictures kSwingPictures[kSwingItems] = {
    {"easy1.lle", "easy2.lle"}, {"2tap1.lle", "2tap2.lle"}, {"3tap1.lle", "3tap2.lle"}};

// BlockRaw returns the named raw picture from the block and stores its byte count through the
// pointer.
MenuGround Ground(const ScreenBlock& block, const char* name) {
  MenuGround g = {};
  g.raw = BlockRaw(block, name, &g.bytes);
  return g;
}

// The item's button on ground row `row` of a column whose ground starts at
// (left, top).
void PlaceItem(MenuItem* item, const ScreenBlock& block, const ItemPictures& pictures, int left, int top, int row,
               int code, SubMenu* subMenu) {
  // Worked example: kMenuLeft is (240 - 124) / 2 = 58, so main row 3 gets x = 58 + 4 = 62 and y =
  // 49 + 8 + 3 * 22 + 1 = 124.
  InitSpriteButton(&item->button, left + kItemInsetX, top + kCapHeight + row * kRowHeight + kItemInsetY,
                   BlockPicture(block, pictures.normal), BlockPicture(block, pictures.selected));
  item->code = code;
  item->subMenu = subMenu;
}

// A sub-menu's ground starts level with its parent's row, below the cap. For parent row 3, top =
// 49 + 8 + 66 = 123, and its first item sits at y = 123 + 8 + 1 = 132. The count must not exceed
// kViewItems, the size of items.
void BuildSubMenu(SubMenu* sub, const ScreenBlock& block, const ItemPictures* pictures, int count, int firstCode,
                  int parentRow) {
  *sub = {};
  sub->count = count;
  sub->firstCode = firstCode;
  sub->left = kSubMenuLeft;
  sub->top = kMenuTop + kCapHeight + parentRow * kRowHeight;
  for (int i = 0; i < count; ++i)
    PlaceItem(&sub->items[i], block, pictures[i], sub->left, sub->top, i, firstCode + i, nullptr);
}

// Half-open test: a point on the right or bottom edge is outside.
bool Inside(const SpriteRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// Returns the first visible item, in array order, whose button HitTest accepts. Hidden buttons are
// skipped.
MenuItem* HitIn(MenuItem* items, int count, int x, int y) {
  for (int i = 0; i < count; ++i)
    if (items[i].button.visible && HitTest(&items[i].button, x, y)) return &items[i];
  return nullptr;
}

}  // namespace

void SetUpGameMenu(const ScreenBlock& block) {
  // The picture under the menu is forgotten so that PictureUnderMenu hands back the back buffer
  // until the new menu is drawn.
  Menu = {};
  ForgetPictureUnderMenu();
  Menu.top = Ground(block, "menu_top.raw");
  Menu.item = Ground(block, "menuitem.raw");
  Menu.end = Ground(block, "menu_end.raw");
  Menu.subTop = Ground(block, "sub_top.raw");
  Menu.subItem = Ground(block, "subitem.raw");
  Menu.subEnd = Ground(block, "sub_end.raw");
  BuildSubMenu(&Menu.view, block, kViewPictures, kViewItems, kMenuViewTop, kMenuView);
  BuildSubMenu(&Menu.swing, block, kSwingPictures, kSwingItems, kMenuSwingEasy, kMenuSwing);
  for (int i = 0; i < kMainItems; ++i) {
    // Only the view and swing rows carry a sub-menu. A main item's code is its row index.
    SubMenu* sub = i == kMenuView ? &Menu.view : i == kMenuSwing ? &Menu.swing : nullptr;
    PlaceItem(&Menu.items[i], block, kMainPictures[i], kMenuLeft, kMenuTop, i, i, sub);
  }
  // Set after the loop because Menu = {} left it at 0, which is the code of the first item.
  Menu.pressedCode = -1;
}

// Zeroing drops every picture and ground pointer taken from the block, and closes both sub-menus.
void ReleaseGameMenu() {
  Menu = {};
  ForgetPictureUnderMenu();
}

SpriteRect MenuRect() {
  // Height is two caps plus ten rows: 16 + 220 = 236. The column therefore spans x 58 to 182 and y
  // 49 to 285.
  return {kMenuLeft, kMenuTop, kMenuLeft + kMenuWidth, kMenuTop + 2 * kCapHeight + kMainItems * kRowHeight};
}

SpriteRect SubMenuRect(const SubMenu& sub) {
  // For the three-row swing sub-menu: 16 + 66 = 82 high, x from 140 to 236.
  return {sub.left, sub.top, sub.left + kSubMenuWidth, sub.top + 2 * kCapHeight + sub.count * kRowHeight};
}

SubMenu* OpenSubMenu() {
  // View is checked first, so if both were flagged open, view wins.
  if (Menu.view.open) return &Menu.view;
  if (Menu.swing.open) return &Menu.swing;
  return nullptr;
}

MenuItem* ItemAt(int x, int y) {
  // A point inside the open sub-menu's rectangle is tested only against its items. A miss there
  // returns null rather than hitting the main item underneath.
  if (SubMenu* sub = OpenSubMenu(); sub != nullptr && Inside(SubMenuRect(*sub), x, y))
    return HitIn(sub->items, sub->count, x, y);
  return HitIn(Menu.items, kMainItems, x, y);
}

int ViewChoiceCameraMode(int viewChoice) {
  // Maps a view index 0-3 to a camera mode. Any index outside that range gives 0.
  constexpr int kModes[kViewItems] = {4, 2, 3, 1};
  return viewChoice >= 0 && viewChoice < kViewItems ? kModes[viewChoice] : 0;
}
