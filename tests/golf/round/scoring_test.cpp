// Scoring names.
#include <gtest/gtest.h>

#include <string>

#include "game/golf/round/scoring.h"

namespace {

// Each row pairs strokes and par with the expected text and cheer flag; 9 on par 4 is named by its
// count, while 2 on par 5 is named by its count and still cheered.
TEST(ScoringNames, EachScoreAgainstParHasItsName) {
  const struct {
    int strokes, par;
    const char* name;
    bool cheer;
  } cases[] = {
      {1, 3, "HOLE IN ONE !!", true}, {3, 5, "GREAT EAGLE !!", true}, {3, 4, "GREAT BIRDIE !!", true},
      {4, 4, "NICE PAR !!", false},   {5, 4, "BOGEY", false},         {6, 4, "DOUBLE BOGEY", false},
      {7, 4, "TRIPLE BOGEY", false},  {9, 4, "9 SHOTS IN", false},    {1, 4, "HOLE IN ONE !!", true},
      {2, 5, "2 SHOTS IN", true},
  };
  for (const auto& c : cases) {
    const HoleScoreName n = ScoringName(c.strokes, c.par);
    EXPECT_EQ(std::string(n.text), c.name) << c.strokes << " on par " << c.par;
    EXPECT_EQ(n.cheer, c.cheer) << c.strokes << " on par " << c.par;
  }
  // Fanfare is checked apart from cheer: the hole in one on par 3, cheered above, has no fanfare,
  // while 2 on par 4 has one.
  EXPECT_FALSE(ScoringName(1, 3).fanfare);
  EXPECT_TRUE(ScoringName(2, 4).fanfare);
  EXPECT_EQ(std::string(PickUpName(9).text), "PICKED UP (9)");
}

}  // namespace
