// The game's hole load: reads the hole's chunk from the current course file
// and the object library from the game folder, builds the hole (its wind is
// drawn from the random source, which the round seeds before the load) and
// puts the ball on the tee. A failure
// comes back as a value; the golf screen shows it.
#pragma once

#include <cstdint>

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"
#include "game/world/model/texture_table.h"

enum class HoleLoadFailure : uint8_t {
  kNone,
  kNoHoleChunk,      // the current course file lacks the hole (or cannot be read)
  kNoObjectLibrary,  // "odata.bno" is missing, empty or too large
  kBadHole,          // the hole or the library did not build
};

struct HoleLoadResult {
  HoleLoadFailure failure = HoleLoadFailure::kNone;
  int hole = 0;  // the hole asked for, at least 1: the number the failure message names
  explicit operator bool() const { return failure == HoleLoadFailure::kNone; }
};

HoleLoadResult LoadHole(int number, const TextureTable& textures, Hole* h, Ball* ball);
