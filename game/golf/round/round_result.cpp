#include "game/golf/round/round_result.h"

bool CountsAsRound(const GameState& g) {
  if (g.practice || (g.flags & kRoundCustomHoles) || g.courseHoles == 0) return false;
  if (g.holeCount != g.courseHoles) return false;
  // A hole left unplayed because it would not load leaves the round short.
  for (int h = 0; h < g.holeCount && h < kRoundMaxHoles; ++h) {
    bool scored = false;
    for (const PlayerRecord& p : g.players) scored = scored || (!(p.flags & kPlayerAbsent) && p.holeStrokes[h] != 0);
    if (!scored) return false;
  }
  return true;
}
