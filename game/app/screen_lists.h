// The game's screens as the start-up fills the screen table with them.
#pragma once

#include "game/services/screen_table.h"

// The game's own lists: title, player selection, golf, ranking, scoreboard
// and congratulation, with the shell's window procedures.
const ScreenLists& GameScreenLists();
// What the start-up fills the screen table from: the game's own lists
// unless replaced (tests plug in their screens here).
extern ScreenLists ScreenListSource;
