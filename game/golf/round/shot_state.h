// The one place where the shot sub-state changes, with what entering each
// sub-state resets.
#pragma once

#include "game/golf/round/round_state.h"

void EnterShotState(RoundState* r, ShotState next);
