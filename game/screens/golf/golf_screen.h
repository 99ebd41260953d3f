// Screen 3, the golf screen: plays the round. Its frame step advances the
// round (golf/round) once per 32 ms and then draws; drawing never changes
// the round.
#pragma once

#include <cstdint>

#include "game/services/screen_table.h"

void GolfEnter();
void GolfLeave();
void GolfInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void GolfFrame();

// Draws the whole golf frame (view, ball, head-up display, panel, meter,
// banners, menu) into dest from the screen's state.
void DrawGolfFrame(uint16_t* dest);
