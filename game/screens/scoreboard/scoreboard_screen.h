// Screen 5, the scoreboard: a card page per player (par and strokes for the
// 18 holes, the total line) with arrows between the players, and a
// high-score page; tabs at the top choose the page. Shown over the round
// from the menu (OK returns to it) and at the end of a round (OK leads to
// the congratulation picture).
#pragma once

#include "game/services/screen_table.h"

void ScoreboardEnter();
void ScoreboardLeave();
void ScoreboardInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void ScoreboardFrame();
