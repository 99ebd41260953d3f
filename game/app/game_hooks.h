// The start-up and shutdown steps that belong to the game around the shell:
// binding the score-database library and the game's own state. Routine slots,
// so the parts that own them plug in their operations.
#pragma once

#include "platform/ce/window/window.h"

inline constexpr size_t kGameStateProbeBytes = 3000000;

struct GameHooks {
  void (*loadScoreLibrary)();
  // Start-up step of the game state; given the main window.
  void (*startGameState)(ce::HWND window);
  void (*releaseGameState)();
};

// Routine slots the start-up calls through; tests plug in their own.
extern GameHooks GameHookSlots;

// The game state's start until the round has its own: checks that the
// round's memory can be had ("Memory Not Enough" otherwise).
void StartGameStateDefault(ce::HWND window);
