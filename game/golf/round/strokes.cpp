// Stroke counting.
#include "game/golf/round/strokes.h"

void AddStroke(PlayerRecord* p) {
  p->prevStrokes = p->strokes;
  p->prevBall = p->ball;
  ++p->strokes;
}

// A penalty keeps the position before the shot that caused it: a mulligan
// takes back the penalty, the shot's own stroke stays.
void AddPenalty(PlayerRecord* p) {
  p->prevStrokes = p->strokes;
  ++p->strokes;
}

bool TakeMulligan(GameState* g) {
  if (g->playerCount != 1) return false;
  PlayerRecord& p = g->players[0];
  if (p.flags & kPlayerHoledOut) return false;
  if (p.strokes < 1) return false;
  p.strokes = p.prevStrokes;
  p.ball = p.prevBall;
  return true;
}

int PickUpStrokes(int par) { return par + kPickUpOver; }

bool MustPickUp(const PlayerRecord& p, int par) { return ReachedStrokeLimit(p, PickUpStrokes(par)); }

int HoleStrokeLimit(const GameState& g, const PlayerRecord& p, int par) {
  const bool person = (p.flags & kPlayerKindMask) != kKindComputer;
  return person && (g.flags & kRoundPlayOut) ? kMostHoleStrokes : PickUpStrokes(par);
}

bool ReachedStrokeLimit(const PlayerRecord& p, int limit) {
  return !(p.flags & kPlayerHoledOut) && p.strokes >= limit;
}
