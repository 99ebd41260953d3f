// The title slot until the title screen is built: a plain frame that quits
// when the device's left key is released.
#pragma once

#include "game/shell/screen_table.h"

void TitleFrameEnter();
void TitleFrameInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void TitleFrameFrame();

// Draws the frame into a 240 x 320 buffer.
void DrawTitleFrame(uint16_t* pixels);
