#include "game/golf/hole/load_hole.h"

bool LoadHole(int, const TextureTable&, Hole*, Ball*) { return false; }
