// The golfer figure: the hole's "swing" billboard standing beside the ball
// in the player's views. The frame step picks its picture (the swing
// animation's, the idle pose or the address) and its place; drawing only
// shows what the step chose.
#pragma once

#include <cstdint>

#include "game/golf/round/round_state.h"
#include "game/render/raster/render_context.h"
#include "game/world/model/texture_table.h"

enum class FigurePoseKind { Address, Swing, Putt, Idle };

struct FigurePose {
  FigurePoseKind kind;
  int number;  // swing picture 0-7, putt picture 0-3, idle: the character model
};

// What the figure shows for the round as it stands. `aimingMs` is how long
// the current turn has been aiming (the idle pose's clock).
FigurePose ChooseFigurePose(const RoundState& r, uint32_t aimingMs);
// The texture of a pose: "swing%d", "putt%d", "swing_turn%d". A picture the
// set lacks falls back to the nearest earlier one, then to the address
// "swing0"; -1 when even that is missing.
int FigureTexture(const TextureTable& t, FigurePose pose);

struct GolferFigure {
  bool shown;
  ShotState lastShot;  // to see Aiming begin
  int8_t lastPlayer;
  uint32_t aimingSince;  // tick the turn's aiming began
  FigurePose pose;
};

// Once per frame after the round's step: chooses pose, picture and place,
// and puts them on the hole's "swing" record and its point.
void StepGolferFigure(GolferFigure* f, RoundState* r, const TextureTable& t, int viewMode, uint32_t now);
// The figure over the course picture (before the ball, which stands in front).
void DrawGolferFigure(RenderContext* c, const GolferFigure& f, const Hole& h);
