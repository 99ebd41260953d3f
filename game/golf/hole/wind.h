// The hole's wind, drawn from the program's random source at a hole load.
#pragma once

#include "game/golf/hole/hole.h"

// Draws direction, strength, second direction, second strength in that
// order (random % 1440, % 9, % 1440, % 9).
void DrawWind(HoleWind* w);

// (-sin, 0, -cos) of the direction times strength times 0.3: the push the
// wind gives the ball.
Vec3 WindVector(int direction, int strength);
// The second pair's vector (-sin, 0, -cos) x 0.01 x strength x 0.05.
Vec3 SecondWindVector(int direction, int strength);
