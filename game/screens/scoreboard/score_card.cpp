#include "game/screens/scoreboard/score_card.h"

#include <cstdio>

CardTotals SumCard(const uint32_t par[kCardHoles], const uint8_t strokes[kCardHoles], int currentHole) {
    CardTotals totals = {};
    const int last = currentHole >= 1 && currentHole <= kCardHoles ? currentHole : kCardHoles;
    for (int hole = 1; hole <= kCardHoles; ++hole) {
        const int s = strokes[hole - 1];
        totals.strokes += s;
        if (hole <= last && s > 0) totals.difference += s - static_cast<int>(par[hole - 1]);
    }
    return totals;
}

void FormatTotalLine(char* out, size_t cap, const CardTotals& totals) {
    if (cap == 0) return;
    std::snprintf(out, cap, "%d        %s%d", totals.strokes, totals.difference > 0 ? "+" : "", totals.difference);
}
