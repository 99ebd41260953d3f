// Screen 1, player selection: page one chooses the course (and, in
// practice, the holes), page two the players and the scoring mode.
#pragma once

#include "game/services/screen_table.h"

void SelectEnter();
void SelectLeave();
void SelectInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void SelectFrame();
