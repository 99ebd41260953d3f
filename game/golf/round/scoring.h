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
// The name of a person who played a hole out to the most strokes a hole
// is played for without holing: "HOLE OVER (%d)".
HoleScoreName HoleOverName(int strokes);
// Match play: counts the finished hole for the player who won it outright
// (HoleWinner, match_state.h); a halved hole counts for nobody.
void TallyMatchHole(GameState* g, int holeNumber);
