// Screen 4, the rankings: the course rankings and the six statistics
// rankings that a sync brought back from the score server, the ten best
// and the player's own place on each; "Select" turns the pages, the cross
// goes back to the title. Reached from the title's "Rankings" corner.
#pragma once

#include "game/services/screen_table.h"

void RankingEnter();
void RankingLeave();
void RankingInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void RankingFrame();
