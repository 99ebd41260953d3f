// The round's trace lines (cedev run --trace), one per launch, rest, hole
// out and round end, so a round can be followed without pictures.
#pragma once

#include "game/golf/round/round_state.h"

void TraceShot(const RoundState& r, float powerFraction);
void TraceRest(const RoundState& r);
void TraceHoleOut(const RoundState& r, int player, const char* name);
