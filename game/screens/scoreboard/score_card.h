// The arithmetic of the score card: the sums of par and strokes, the
// score against par up to the current hole and the total line under the card.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kCardHoles = 18;

struct CardTotals {
    int strokes;     // all strokes on the card
    int difference;  // strokes minus par over the holes played up to the current hole
};

// Holes without strokes are not counted against par: in a practice round
// the holes skipped before the current one would otherwise count as birdies
// of their whole par. currentHole is 1-based; 0 or beyond 18 counts all holes.
CardTotals SumCard(const uint32_t par[kCardHoles], const uint8_t strokes[kCardHoles], int currentHole);

// "%d        %s%d": the stroke total, eight blanks, "+" when over par, the
// difference. Always terminated within `cap`.
void FormatTotalLine(char* out, size_t cap, const CardTotals& totals);
