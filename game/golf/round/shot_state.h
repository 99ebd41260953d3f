// The one place where the shot sub-state changes, with what entering each
// sub-state resets.
#pragma once

#include "game/golf/round/round_state.h"

void EnterShotState(RoundState* r, ShotState next);
// A prompt answered: back to the sub-state it was opened from, as it was
// (a shot in flight goes on where it stopped).
void ReturnFromPrompt(RoundState* r);
