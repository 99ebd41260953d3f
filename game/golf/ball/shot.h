// Building a straight shot (no side error) at an aim point: what the
// computer players' test shots and tools launch.
#pragma once

#include "game/golf/ball/ball.h"

// Direction unit(aim - ball), spin kind 0, no side spin, flags 0.
ShotParams StraightShot(const Ball& b, Vec3 aim, int club, float power);
