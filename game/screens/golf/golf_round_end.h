// The end of a round as the players see it before the final card: the two
// picture dialogs, their names (the best round first) and then the closing
// picture.
#pragma once

#include "game/golf/round/round_state.h"

void ShowRoundEndDialogs(const RoundState& r);
