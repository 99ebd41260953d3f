/*
 * Copies the start screens' choices into the shared RoundSetupValues. ApplyGameSetup resets each
 * player's control level to its profile's level, so ApplyComputerLevels must run after it, or the
 * chosen computer levels are lost.
 */
#include "game/records/setup/round_setup.h"

#include <cstring>

#include "platform/ce/text.h"

RoundSetup RoundSetupValues = {};

void ClearRoundTables() {
  std::memset(RoundSetupValues.holes, 0, sizeof RoundSetupValues.holes);
  RoundSetupValues.holeCount = 0;
  RoundSetupValues.startHole = 0;
}

void ApplyGameSetup(const GameSetup* setup) {
  const int count = setup->count < 0 ? 0 : setup->count > kMaxPlayers ? kMaxPlayers : setup->count;
  for (int i = 0; i < count; ++i) {
    RoundPlayer& player = RoundSetupValues.players[i];
    ce::StrCopyW(player.name, kPlayerNameChars, setup->players[i].name);
    player.kind = setup->players[i].kind;
    // The modulo keeps a stored profile inside the four presets: profile 5 gives preset 1.
    player.profile = &kPlayerProfiles[setup->players[i].profile % kProfileCount];
    player.controlLevel = player.profile->controlLevel;
  }
  RoundSetupValues.playerCount = static_cast<uint32_t>(count);
}

void ApplyComputerLevels(const uint32_t* levels, int count) {
  if (levels == nullptr || count <= 0) return;
  int computers = 0;
  for (uint32_t i = 0; i < RoundSetupValues.playerCount && i < kMaxPlayers; ++i) {
    RoundPlayer& player = RoundSetupValues.players[i];
    if (player.kind == kPlayerHuman) continue;
    // Example: levels {2, 7} and three computers give 2, then 4 and 4, because 7 is clamped and
    // the third reuses the last level.
    const uint32_t level = levels[computers < count ? computers : count - 1];
    player.controlLevel = level < 1 ? 1 : level > 4 ? 4 : level;
    ++computers;
  }
}
