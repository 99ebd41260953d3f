// What the golfer sets between frames (club, spin, armed swing, scheme,
// cameras, aim), read from the round and put back into it.
#pragma once

#include "game/golf/round/round_state.h"
#include "game/records/replay/replay_file.h"

ReplayAdjust GolferSettings(const RoundState& r);
// Bit for bit (an aim of NaN equals itself).
bool SameSettings(const ReplayAdjust& a, const ReplayAdjust& b);
// Puts the settings into the round, each kept within its range.
void ApplyGolferSettings(const ReplayAdjust& a, RoundState* r);
