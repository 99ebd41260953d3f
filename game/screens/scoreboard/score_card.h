// The arithmetic of the score card: the sums of par and strokes, the
// score against par and the total line under the card.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr int kCardHoles = 18;

struct CardTotals {
  int strokes;     // all strokes on the card
  int difference;  // strokes minus par over the holes played
};

// Only holes with strokes count against par: the hole in play has none yet,
// and in a practice round the holes left out before the one played would
// otherwise count as birdies of their whole par.
CardTotals SumCard(const uint8_t par[kCardHoles], const uint8_t strokes[kCardHoles]);

// "%d        %s%d": the stroke total, eight blanks, "+" when over par, the
// difference. Always terminated within `cap`.
void FormatTotalLine(char* out, size_t cap, const CardTotals& totals);
