// The game's hole load: reads the hole's chunk from the current course file
// and the object library from the game folder, seeds the random source with
// the tick count, builds the hole and puts the ball on the tee. Any failure
// shows "Can't Load Hole [%d]" in the load-failure box.
#pragma once

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"
#include "game/render/model/texture_table.h"

bool LoadHole(int number, const TextureTable& textures, Hole* h, Ball* ball);
