// Builds the in-game menu from arbitrary block bytes (its grounds are ".raw"
// pictures whose own header gives their size) and draws it with the menu
// open, the view sub-menu and then the swing sub-menu open.

#include <cstdint>
#include <vector>

#include "game/media/picture/pixel.h"
#include "game/screens/menu/game_menu.h"

namespace {

void TapItem(int x, int y) {
  GameMenuInput(x, y, ce::WM_LBUTTONDOWN);
  GameMenuInput(x, y, ce::WM_LBUTTONUP);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the block's bytes, so reading one past is caught.
  std::vector<uint8_t> bytes(data, data + size);
  ScreenBlock block = {bytes.data(), static_cast<uint32_t>(bytes.size())};
  static std::vector<uint16_t> screen(kScreenPixels);
  SetUpGameMenu(block);
  OpenGameMenu();
  DrawGameMenu(screen.data());
  TapItem(120, 68 + 22 * kMenuView);
  DrawGameMenu(screen.data());
  TapItem(120, 68 + 22 * kMenuSwing);
  DrawGameMenu(screen.data());
  ReleaseGameMenu();
  return 0;
}
