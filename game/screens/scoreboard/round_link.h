// What the scoreboard and the congratulation screen read of the round and
// of the score files, and ask of the records: the one place that knows
// their types.
#pragma once

#include <cstdint>

#include "game/golf/round/game_state.h"

// The round the scoreboard shows and the congratulation screen ends; null
// while there is none (the card is then empty).
extern GameState* RoundOnCard;

// The course's best rounds (against par) and the longest drives, four of
// each, drawn with the list's origin at (x, y). Entries a damaged file may
// hold (no name, a value outside 1-699) are not shown.
void DrawHighScoreTables(uint16_t* dest, int x, int y);

// The players of the round in the scoreboard's order, for the records;
// written to the trace.
void RankRoundPlayers();
