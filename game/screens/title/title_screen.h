// Screen 0, the title: the animated title picture and the buttons new round,
// practice, resume and quit.
#pragma once

#include "game/services/screen_table.h"

void TitleEnter();
void TitleLeave();
void TitleInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void TitleFrame();
