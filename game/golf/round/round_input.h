// The player's swing input as the round takes it: the press that starts
// the meter, the presses and lifts that mark it, the tap that skips a shot.
#pragma once

#include "game/golf/round/round_state.h"

// A stylus press (down) or lift while the round is aiming with the swing
// armed, swinging, or in flight (a press there switches to skip mode).
// Returns true when the input was taken.
bool RoundSwingInput(RoundState* r, bool down, uint32_t now);
