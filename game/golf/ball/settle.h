// The rules applied once a shot's ball has come to rest: the lie settles
// into the deeper variants, out of bounds goes back to the launch point,
// water drops the ball beside the hazard.
#pragma once

#include "game/golf/ball/ball.h"

struct SettleResult {
  bool hazard;          // water or out of bounds: one stroke more
  uint32_t lie;         // the ball's lie after the rules
  const char* message;  // "Water hazard", "O.B." or null
};

SettleResult SettleBall(Ball* b, const Hole& h);

// Ground query under the ball: lie 19 on the exact tee point, else the
// material's lie; 0 without ground. The ground copy takes the ground point.
void UpdateLie(Ball* b);

// Leaves lie 16: walks back towards the launch point (or the tee, when that
// spot is out of bounds) to playable ground, then 10 yards further.
void WaterDrop(Ball* b, const Hole& h);
