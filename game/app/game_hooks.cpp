#include "game/app/game_hooks.h"

#include <cstdlib>

#include "game/records/startup/records_startup.h"
#include "game/services/error_report.h"

ce::HWND GameWindow = nullptr;
ce::RECT GameClientRect = {};

void StartGameStateDefault(ce::HWND window) {
  void* probe = std::malloc(kGameStateProbeBytes);
  if (probe == nullptr) ReportError("Memory Not Enough");
  std::free(probe);
  GameWindow = window;
  ce::GetClientRect(window, &GameClientRect);
}

GameHooks GameHookSlots = {StartRecords, StartGameStateDefault, nullptr};
