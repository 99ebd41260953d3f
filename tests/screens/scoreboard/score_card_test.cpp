// The card's sums and the total line under it.
#include <gtest/gtest.h>

#include <string>

#include "game/screens/scoreboard/score_card.h"

namespace {

// One row of the table: a label printed on failure, the strokes per hole with 0 for a hole not
// played (holes left unlisted are zero), and the expected line.
struct CardCase {
  const char* what;
  uint8_t strokes[kCardHoles];
  const char* line;
};

TEST(ScoreCard, TheTotalLineShowsStrokesAndTheScoreAgainstParOfThePlayedHoles) {
  const uint8_t par[kCardHoles] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
  // Worked case: strokes 5, 5, 4, 5 make 19 against par 4+4+3+5 = 16, so +3. The practice row has
  // 4+3 = 7 against the pars of holes 3 and 7, 3+3 = 6, so +1.
  const CardCase cases[] = {
      {"three over after four holes", {5, 5, 4, 5}, "19        +3"},
      {"level par", {4, 4, 3, 5}, "16        0"},
      {"two under", {3, 4, 2, 5}, "14        -2"},
      {"nothing played", {}, "0        0"},
      // Practice on holes 3 and 7 only: the holes left out count nothing.
      {"practice holes", {0, 0, 4, 0, 0, 0, 3}, "7        +1"},
      {"a full round", {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 6}, "73        +1"},
  };
  for (const CardCase& c : cases) {
    char line[48];
    FormatTotalLine(line, sizeof line, SumCard(par, c.strokes));
    EXPECT_EQ(std::string(line), c.line) << c.what;
  }
}

TEST(ScoreCard, ATotalLineCutShortStaysTerminated) {
  char line[6];
  // Six bytes leave room for five characters and the terminator.
  FormatTotalLine(line, sizeof line, CardTotals{123, 45});
  EXPECT_EQ(std::string(line), "123  ");
}

}  // namespace
