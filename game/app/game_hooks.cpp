/*
 * Plugs the records start and a memory-probe game-state start into the game's slots, leaving the
 * release slot empty.
 */
#include "game/app/game_hooks.h"

#include <cstdlib>

#include "game/records/startup/records_startup.h"
#include "game/services/error_report.h"

void StartGameStateDefault(ce::HWND) {
  void* probe = std::malloc(kGameStateProbeBytes);
  if (probe == nullptr) ReportError("Memory Not Enough");
  std::free(probe);
}

GameHooks GameHookSlots = {StartRecords, StartGameStateDefault, nullptr};
