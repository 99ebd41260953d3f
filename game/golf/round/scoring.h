// The names of a finished hole ("NICE PAR !!" ...), and match play.
#pragma once

#include "game/golf/round/game_state.h"

struct HoleScoreName {
  char text[32];
  bool cheer;    // below par: "wow.wav"
  bool fanfare;  // eagle or birdie
};

// s strokes on a hole of par p.
HoleScoreName ScoringName(int strokes, int par);
// The name of a player who picked up: "PICKED UP (%d)".
HoleScoreName PickUpName(int strokes);
// Match play: the player with the fewest strokes on the finished hole wins
// it outright; a shared lowest score halves it.
void TallyMatchHole(GameState* g, int holeNumber);
