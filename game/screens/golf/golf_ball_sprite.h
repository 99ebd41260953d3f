// The ball and its shadow drawn over the course picture (kept apart from
// the screen's state: the billboards have a rectangle type of their own).
#pragma once

#include "game/golf/ball/ball.h"
#include "game/golf/hole/hole.h"
#include "game/render/raster/render_context.h"

void DrawBallAndShadow(RenderContext* c, Hole* h, const Ball& b);
