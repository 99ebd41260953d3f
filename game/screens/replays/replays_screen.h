// Screen 10, the replays: the kept replays, newest first (course, date,
// players and their totals), nine to a page; a tap on one plays it on the
// golf screen, the cross goes back to the title. Reached from the title's
// "Replays" corner.
#pragma once

#include "game/services/screen_table.h"

void ReplaysEnter();
void ReplaysLeave();
void ReplaysInput(StylusPos point, int32_t fromWindow, ce::UINT message);
void ReplaysFrame();
