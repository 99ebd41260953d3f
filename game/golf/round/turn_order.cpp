// NextPlayer and the tee order.
#include "game/golf/round/turn_order.h"

void ResetTeeOrder(GameState* g) {
  for (int i = 0; i < kRoundPlayers; ++i) g->teeOrder[i] = static_cast<int8_t>(i + 1);
}

int NextPlayer(GameState* g, Vec3 cup) {
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = g->players[i];
    if ((p.flags & kPlayerAbsent) || g->teeOrder[i] <= 0) continue;
    // Negating marks the byte as used, even for a holed-out player, so later calls skip it and
    // fall through to distance order.
    g->teeOrder[i] = static_cast<int8_t>(-g->teeOrder[i]);
    if (p.flags & kPlayerHoledOut) continue;
    return i;
  }
  int best = -1;
  // Starting below zero lets even a ball at distance 0 be chosen; -1 comes back only when nobody
  // is left.
  float bestDistance = -1;
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = g->players[i];
    if (p.flags & (kPlayerAbsent | kPlayerHoledOut)) continue;
    const float d = Distance(p.ball, cup);
    if (d > bestDistance) {  // strictly farther: equal distances keep the lower index
      best = i;
      bestDistance = d;
    }
  }
  return best;
}
