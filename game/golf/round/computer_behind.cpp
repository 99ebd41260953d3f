/*
 * Returns true at the first other present person whose finished-hole total is below self's; an
 * out-of-range self gives false.
 */
#include "game/golf/round/computer_behind.h"

bool ComputerBehind(const GameState& g, int self) {
  if (self < 0 || self >= kRoundPlayers) return false;
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = g.players[i];
    if (i == self || (p.flags & kPlayerAbsent) || !IsPersonKind(p.flags & kPlayerKindMask)) continue;
    if (p.totalStrokes < g.players[self].totalStrokes) return true;
  }
  return false;
}
