// Where flight meets the ground and the roll that follows: bounce, roll
// start, one roll step, and the cup on the green.
#pragma once

#include "game/golf/ball/ball.h"

// The flying ball touched triangle t whose material gives `lie` (already the
// ball's lie). Adds kStepBounced, kStepRollStarted, kStepHoled or
// kStepInWater to *events.
void Bounce(Ball* b, int triangle, uint32_t lie, uint32_t* events);
void StartRoll(Ball* b, bool putt);
void RollStep(Ball* b, uint32_t* events);
// True when the ball dropped.
bool CupTest(Ball* b);
void Deflect(Ball* b);
