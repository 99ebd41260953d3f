/*
 * Sums a player's card against par and formats the total line; holes with zero strokes add nothing
 * to the difference.
 */
#include "game/screens/scoreboard/score_card.h"

#include <cstdio>

CardTotals SumCard(const uint8_t par[kCardHoles], const uint8_t strokes[kCardHoles]) {
  CardTotals totals = {};
  for (int i = 0; i < kCardHoles; ++i) {
    totals.strokes += strokes[i];
    if (strokes[i] > 0) totals.difference += strokes[i] - par[i];
  }
  return totals;
}

void FormatTotalLine(char* out, size_t cap, const CardTotals& totals) {
  if (cap == 0) return;
  // A difference of 0 prints with no sign, and a negative one with its own minus.
  std::snprintf(out, cap, "%d        %s%d", totals.strokes, totals.difference > 0 ? "+" : "", totals.difference);
}
