// What the round hands to the records: the result of each hole, the
// end-of-round bookkeeping, and the scoreboard's order of the players.
#pragma once

#include <cstdint>

#include "platform/ce/types.h"

// A hole's result of a player into the round's table (SetHoleScore).
// holeIndex is 0-based; other indexes and unknown names do nothing.
void RecordHoleResult(int holeIndex, const ce::WCHAR* name, uint32_t strokes);

// End of the round: when every named player of CurrentRoundPlayers has
// played every hole of the course (18, or 9 on a nine-hole course), each human (kind 0) or network (kind 2) player's
// total goes to the history and the best rounds, and the course score file is saved when that changed it. Call once per
// round.
void CommitRound();

// Scoreboard order: one row per player.
struct RankRow {
  uint32_t player;        // index in the table
  uint32_t compareTotal;  // sum of the first H scores (H: fewest holes played by anyone)
  uint32_t fullTotal;     // sum of the player's played holes
};
static_assert(sizeof(RankRow) == 12, "row layout");
// Fills `count` rows (1-4) sorted by compareTotal; 1 when every player has
// played the same number of holes.
int RankPlayers(int count, RankRow* rows);
