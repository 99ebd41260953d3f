// Strokes, penalties, the mulligan and picking up.
#pragma once

#include "game/golf/round/game_state.h"

// One stroke (a launch or a penalty), remembering the count and the ball
// position before it for a mulligan.
void AddStroke(PlayerRecord* p);
void AddPenalty(PlayerRecord* p);
// The mulligan: only in a one-player round, only before the player holed
// out, only with a stroke on the hole: strokes and ball go back to what they
// were before the last stroke. True when it was taken (the turn restarts).
bool TakeMulligan(GameState* g);
// The most strokes a hole of par `par` is played for.
int PickUpStrokes(int par);
// True when the player has reached that many without holing out.
bool MustPickUp(const PlayerRecord& p, int par);
// The most strokes this player plays on a hole of par `par` in this round:
// PickUpStrokes, or kMostHoleStrokes for a person when the round is played
// out (kRoundPlayOut).
int HoleStrokeLimit(const GameState& g, const PlayerRecord& p, int par);
// True when the player has reached `limit` strokes without holing out.
bool ReachedStrokeLimit(const PlayerRecord& p, int limit);
