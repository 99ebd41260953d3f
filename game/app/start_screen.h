// The screen the game opens on: the title, or, when started with
// `/replay <handheld path of a .rpl>`, the golf screen playing that replay
// once and ending the game at its end (how `teeltool replay --capture`
// gets the game's own frames of a recorded round).
#pragma once

#include <cstdint>

#include "platform/ce/types.h"

uint8_t FirstScreen(const ce::WCHAR* commandLine);
