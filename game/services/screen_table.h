// The numbered screens and SwitchScreen, the one call that changes the
// current screen (with a one-level push and return).
#pragma once

#include <cstdint>

#include "game/services/keys.h"
#include "platform/ce/window/window.h"

enum ScreenNumber : uint8_t {
  kScreenTitle = 0,
  kScreenPlayerSelect = 1,
  kScreenTextEntry = 2,
  kScreenGolf = 3,
  kScreenRanking = 4,
  kScreenScoreboard = 5,
  kScreenCongratulation = 6,
  kScreenPause = 7,
  kScreenDialog = 8,
  kScreenQuit = 9,
  kScreenReplays = 10,  // the kept replays, from the title
};
inline constexpr int kScreenCount = 11;
// As a target: go back to the saved screen. As the saved screen: none.
inline constexpr uint8_t kReturnScreen = 255;
inline constexpr uint8_t kNoSavedScreen = 255;

inline constexpr int kSwitchPlain = 0;
inline constexpr int kSwitchPush = 1;

// A screen's input operation: the stylus point, 1 and the window message
// when a window procedure calls it; all zero from the screen's own frame.
using ScreenInput = void (*)(StylusPos point, int32_t fromWindow, ce::UINT message);

struct ScreenOps {
  void (*enter)();
  void (*leave)();
  ScreenInput input;
  void (*frame)();
};

// Stops one sound channel; null while the game has no sound.
using StopChannelFn = void (*)(int channel);

struct ScreenTableState {
  ScreenOps ops[kScreenCount] = {};
  ce::WNDPROC wndProcs[kScreenCount] = {};
  uint8_t current = 0;
  uint8_t saved = kNoSavedScreen;
  StopChannelFn stopChannel = nullptr;
};

// Exactly one screen is current in the one window.
extern ScreenTableState ScreenTable;

// The operations and window procedures of the screens, one row each.
struct ScreenLists {
  const ScreenOps* ops;
  const ce::WNDPROC* wndProcs;
};

// Fills ScreenTable's operations and procedures from the lists and sets its
// current screen to 0 and its saved screen to none.
void FillScreenTable(const ScreenLists& lists);

// next: 0-9, or 255 to return to the saved screen; mode: 0 plain, 1 push/return.
// Always returns 1.
int SwitchScreen(uint8_t next, int mode);

// Calls the current screen's input operation from a window procedure.
void ScreenInputFromWindow(ce::UINT message);
