// The whole shell in this process on the headless handheld, with a plain
// stand-in for the golf screen: a still picture, a menu button at
// (190, 296)-(240, 320) and the in-game menu over it. The title goes
// straight to it. Lets the menu, pause, options and scoreboard be driven by
// a script without a round.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/app/screen_lists.h"
#include "game/app/startup.h"
#include "game/media/picture/pixel.h"
#include "game/screens/common/screen_block.h"
#include "game/screens/menu/game_menu.h"
#include "game/screens/options/game_options.h"
#include "game/screens/scoreboard/round_link.h"
#include "game/services/display.h"
#include "game/services/media_hooks.h"
#include "game/services/pacing.h"
#include "tests/platform/support/png_read.h"
#include "tests/shell/support/shell_fixture.h"

namespace plain {

inline int Enters = 0;
inline int Leaves = 0;
inline int Frames = 0;
inline std::vector<MenuAnswer> Answers;
inline ScreenBlock MainBlock = {};
// Set when the stand-in's round has ended (its card reader reports it).
inline bool EndOfRound = false;

// The still picture: every pixel a different mix, so a shift or a grey
// that is off shows.
inline uint16_t PlainPixel(int x, int y) { return MakePixel((x / 8) & 31, (y / 5) & 63, ((x + y) / 17) & 31); }

inline bool OnMenuButton(StylusPos p) { return p.x >= 190 && p.x < 240 && p.y >= 296 && p.y < 320; }

inline void Enter() {
  ++Enters;
  LoadScreenBlock(&MainBlock, "teeline2dat\\main\\main.blk");
  SetUpGameMenu(MainBlock);
}

inline void Leave() {
  ++Leaves;
  ReleaseGameMenu();
  FreeScreenBlock(&MainBlock);
}

inline void Input(StylusPos point, int32_t fromWindow, ce::UINT message) {
  if (!fromWindow) return;
  if (OnMenuButton(point)) {
    if (message == ce::WM_LBUTTONUP) GameMenuIsOpen() ? CloseGameMenu() : OpenGameMenu();
    return;
  }
  if (!GameMenuIsOpen()) {
    // A release in the top left corner ends the round, as the golf
    // screen's last hole out does.
    if (message == ce::WM_LBUTTONUP && point.x < 20 && point.y < 20) {
      EndOfRound = true;
      SwitchScreen(kScreenScoreboard, kSwitchPlain);
    }
    // One in the bottom left corner gives the round up for the title,
    // as the main-menu prompt answered yes does.
    if (message == ce::WM_LBUTTONUP && point.x < 20 && point.y > 300) SwitchScreen(kScreenTitle, kSwitchPlain);
    return;
  }
  const MenuAnswer answer = GameMenuInput(point.x, point.y, message);
  if (answer.request == MenuRequest::kNone) return;
  Answers.push_back(answer);
  if (answer.request == MenuRequest::kOutside) CloseGameMenu();
}

inline void Frame() {
  ++Frames;
  uint16_t* dest = Display.backBuffer;
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x) dest[y * kScreenWidth + x] = PlainPixel(x, y);
  DrawGameMenu(dest);
  PresentPaced();
}

inline void StraightToTheRound() { SwitchScreen(kScreenGolf, kSwitchPlain); }

}  // namespace plain

class PlainRoundTest : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    ::setenv("TEEL_HEADLESS", "1", 1);  // sound goes to the virtual device, not the speaker
    const std::filesystem::path data = std::filesystem::path(TEEL_BINARY_DIR) / "data";
    const std::filesystem::path folder = std::filesystem::path(root_) / "fs" / "Vareded";
    std::filesystem::create_directories(folder);
    for (const char* file : {"teeline2.dat", "Verdana.fnt", "default13.fnt"})
      std::filesystem::copy_file(data / file, folder / file);
    for (int i = 0; i < kScreenCount; ++i) ops_[i] = GameScreenLists().ops[i];
    ops_[kScreenTitle] = {nullptr, nullptr, nullptr, plain::StraightToTheRound};
    ops_[kScreenGolf] = {plain::Enter, plain::Leave, plain::Input, plain::Frame};
    ScreenListSource = {ops_, GameScreenLists().wndProcs};
    plain::Enters = plain::Leaves = plain::Frames = 0;
    plain::Answers.clear();
    plain::EndOfRound = false;
    MenuChoice.view = MenuChoice.swing = -1;
    SetSoundOff(false);
    SetSwingHelpOff(false);
    SetPickUp(true);
  }
  void TearDown() override {
    // TEEL_KEEP_SHOTS=DIR keeps the pictures of the run to look at.
    if (const char* keep = std::getenv("TEEL_KEEP_SHOTS"); keep != nullptr)
      for (const auto& entry : std::filesystem::directory_iterator(root_))
        if (entry.path().extension() == ".png")
          std::filesystem::copy_file(entry.path(),
                                     std::filesystem::path(keep) /
                                         (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                                          "-" + entry.path().filename().string()),
                                     std::filesystem::copy_options::overwrite_existing);
    SetSoundOff(false);
    SetSwingHelpOff(false);
    SetPickUp(true);
    ShellFixture::TearDown();
  }

  // Runs the game in this process under the script; pictures named by
  // "shot NAME" land in the device folder. Whatever a run ended by closing
  // the window still holds is released.
  void Run(std::string script) {
    const std::string shot = " shot ";
    for (size_t at = script.find(shot); at != std::string::npos; at = script.find(shot, at + shot.size()))
      script.insert(at + shot.size(), root_ + "/");
    Start(script);
    WinMain(nullptr, nullptr, nullptr, ce::SW_SHOWNORMAL);
    ReleaseGameMenu();
    FreeScreenBlock(&plain::MainBlock);
    FreeDisplayBuffers(&Display);
    CloseGameDisplay();
    ReleaseGdiSurface();
    ReleaseShellFonts();
    StopShellSound();
    FreeSoundBlock();
  }
  PngImage Shot(const std::string& name) const {
    PngImage image;
    EXPECT_TRUE(ReadPng(root_ + "/" + name, &image)) << name;
    return image;
  }
  static unsigned Rgb(uint16_t p) {
    const PixelChannels c = SplitPixel(p);
    return unsigned((c.r << 3) | (c.r >> 2)) << 16 | unsigned((c.g << 2) | (c.g >> 4)) << 8 |
           unsigned((c.b << 3) | (c.b >> 2));
  }
  ScreenOps ops_[kScreenCount];
};

// A press and a release 50 ms later.
inline std::string Tap(int at, int x, int y) {
  const std::string point = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return "at " + std::to_string(at) + " down" + point + "at " + std::to_string(at + 50) + " up" + point;
}

// Where the menu's items are: the column's rows are 22 high from y = 57,
// the sub-menus' rows from their parent's row.
inline int ItemY(int code) { return 68 + 22 * code; }
inline int ViewItemY(int index) { return 142 + 22 * index; }
inline int SwingItemY(int index) { return 164 + 22 * index; }
inline constexpr int kItemX = 120;
inline constexpr int kSubItemX = 200;
inline std::string OpenMenu(int at) { return Tap(at, 215, 308); }
inline std::string EndRound(int at) { return Tap(at, 5, 5); }
inline std::string GiveUp(int at) { return Tap(at, 5, 315); }
