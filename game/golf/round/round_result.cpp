#include "game/golf/round/round_result.h"

bool CountsAsRound(const GameState& g) {
  if (g.practice || (g.flags & kRoundCustomHoles) || g.courseHoles == 0) return false;
  return g.holeCount == g.courseHoles;
}
