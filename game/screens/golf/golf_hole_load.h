// The golf screen's hole load: the game's hole load, and the load-failure
// box "Can't Load Hole [n]" (abort, retry, ignore) when it fails.
#pragma once

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"
#include "game/world/model/texture_table.h"

// False when the load failed; *answer (when given) then receives the box's
// answer, which the golf screen acts on (abort has already posted the quit).
bool LoadHoleShowingFailure(int number, const TextureTable& textures, Hole* h, Ball* ball, int* answer = nullptr);
