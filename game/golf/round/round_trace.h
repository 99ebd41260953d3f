// The round's trace lines (cedev run --trace), one per launch, rest, hole
// out and round end (and in match play each finished hole's standings and
// the match's result), so a round can be followed without pictures.
#pragma once

#include "game/golf/round/round_state.h"

void TraceShot(const RoundState& r, float powerFraction);
void TraceRest(const RoundState& r);
void TraceHoleOut(const RoundState& r, int player, const char* name);
// Match play: the hole just finished and every player's standing after it.
void TraceMatchHole(const RoundState& r);
// Match play, at the round's end: the winner and the result, or halved.
void TraceMatchResult(const RoundState& r);
