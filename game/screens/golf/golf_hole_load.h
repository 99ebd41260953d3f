// The golf screen's hole load: the game's hole load, and the load-failure
// box "Can't Load Hole [n]" when it fails.
#pragma once

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"
#include "game/world/model/texture_table.h"

bool LoadHoleShowingFailure(int number, const TextureTable& textures, Hole* h, Ball* ball);
