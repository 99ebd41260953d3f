// Which finished rounds are rounds for the records. A practice round (a
// chosen list of holes), a round of fewer holes than its course or one with
// a hole left unplayed (it would not load) is no round: its total, its statistics and its ranking items are not handed
// over, and no best round, history or statistics block is updated by it.
// Its holes still show on the scoreboard, and its drives still count as
// drives (a drive is measured the same on a practice hole).
#pragma once

#include "game/golf/round/game_state.h"

// True for a round over every hole of its course, each played, played as a round.
bool CountsAsRound(const GameState& g);
