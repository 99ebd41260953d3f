// Screen 6, the congratulation picture at the end of a round; a tap ends
// the round and goes back to the title.
#pragma once

#include "game/services/screen_table.h"

void CongratsEnter();
void CongratsLeave();
void CongratsInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void CongratsFrame();
