// Golf order: tee order at the start of a hole, then the player farthest
// from the cup plays.
#pragma once

#include "game/golf/round/game_state.h"

// Every player's tee-order byte becomes its index + 1.
void ResetTeeOrder(GameState* g);
// The next player to play, or -1 when the hole is over. Uses each tee-order
// byte once; then the farthest from the cup of those neither holed out nor
// absent, the lower index on equal distances.
int NextPlayer(GameState* g, Vec3 cup);
