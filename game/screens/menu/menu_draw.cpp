// Drawing the open menu: the grounds of the column and of the open
// sub-menu, the items on them.
#include <algorithm>
#include <cstring>

#include "game/screens/menu/game_menu.h"
#include "game/screens/menu/menu_state.h"

namespace {

// The round as it was before the menu was last drawn over it.
uint16_t UnderMenu[kScreenPixels];
bool UnderMenuKept = false;

// A ".raw" ground picture (u16 width and height, then its rows) with its
// top-left corner at (x, y), cut to the screen and to the bytes it holds.
void DrawGround(uint16_t* dest, int x, int y, const MenuGround& ground) {
  if (ground.raw == nullptr || ground.bytes < 4) return;
  const int width = ground.raw[0] | ground.raw[1] << 8;
  const int height = ground.raw[2] | ground.raw[3] << 8;
  if (width <= 0) return;
  const size_t stride = static_cast<size_t>(width) * 2;
  const int rows = static_cast<int>(std::min<size_t>(static_cast<size_t>(height), (ground.bytes - 4) / stride));
  const int from = std::max(0, -x);
  const int to = std::min(width, kScreenWidth - x);
  if (from >= to) return;
  for (int row = 0; row < rows; ++row) {
    const int dy = y + row;
    if (dy < 0 || dy >= kScreenHeight) continue;
    std::memcpy(dest + dy * kScreenWidth + x + from, ground.raw + 4 + row * stride + from * 2,
                static_cast<size_t>(to - from) * 2);
  }
}

void DrawColumn(uint16_t* dest, int left, int top, const MenuGround& cap, const MenuGround& row, const MenuGround& end,
                const MenuItem* items, int count) {
  DrawGround(dest, left, top, cap);
  for (int i = 0; i < count; ++i) DrawGround(dest, left, top + kCapHeight + i * kRowHeight, row);
  DrawGround(dest, left, top + kCapHeight + count * kRowHeight, end);
  for (int i = 0; i < count; ++i) DrawSpriteButton(&items[i].button, dest);
}

}  // namespace

void DrawGameMenu(uint16_t* dest) {
  if (!Menu.open || dest == nullptr) return;
  std::memcpy(UnderMenu, dest, sizeof UnderMenu);
  UnderMenuKept = true;
  DrawColumn(dest, kMenuLeft, kMenuTop, Menu.top, Menu.item, Menu.end, Menu.items, kMainItems);
  if (const SubMenu* sub = OpenSubMenu(); sub != nullptr)
    DrawColumn(dest, sub->left, sub->top, Menu.subTop, Menu.subItem, Menu.subEnd, sub->items, sub->count);
}

const uint16_t* PictureUnderMenu(const uint16_t* backBuffer) { return UnderMenuKept ? UnderMenu : backBuffer; }

void ForgetPictureUnderMenu() { UnderMenuKept = false; }
