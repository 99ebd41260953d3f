// Whether a computer player is behind: a person in the round (playing here,
// kind 0, or from another device, kind 2) has a lower total. A computer
// that is behind plans with the finer precision row.
#pragma once

#include "game/golf/round/game_state.h"

// True when some present player of a person's kind other than self has a
// lower total (the finished holes' strokes) than player self. With no person
// in the round the computer is never behind.
bool ComputerBehind(const GameState& g, int self);
