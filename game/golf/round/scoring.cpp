// Scoring names and match-play holes.
#include "game/golf/round/scoring.h"

#include <cstdio>

#include "game/golf/round/match_state.h"

// The names are tried in order, so one stroke always reads HOLE IN ONE, even on a par 3 where diff
// is -2. Results outside the named range fall to the count; e.g. 8 on par 4 or 2 on par 5 gives "8
// SHOTS IN" or "2 SHOTS IN".
HoleScoreName ScoringName(int strokes, int par) {
  HoleScoreName n{};
  const int diff = strokes - par;
  const char* fixed = nullptr;
  if (strokes == 1)
    fixed = "HOLE IN ONE !!";
  else if (diff == -2)
    fixed = "GREAT EAGLE !!";
  else if (diff == -1)
    fixed = "GREAT BIRDIE !!";
  else if (diff == 0)
    fixed = "NICE PAR !!";
  else if (diff == 1)
    fixed = "BOGEY";
  else if (diff == 2)
    fixed = "DOUBLE BOGEY";
  else if (diff == 3)
    fixed = "TRIPLE BOGEY";
  if (fixed != nullptr)
    std::snprintf(n.text, sizeof n.text, "%s", fixed);
  else
    std::snprintf(n.text, sizeof n.text, "%d SHOTS IN", strokes);
  // A hole in one gets no fanfare even when diff is -1 or -2, but it still cheers because diff is
  // below zero.
  n.fanfare = strokes != 1 && (diff == -2 || diff == -1);
  n.cheer = diff < 0;
  return n;
}

HoleScoreName PickUpName(int strokes) {
  HoleScoreName n{};
  std::snprintf(n.text, sizeof n.text, "PICKED UP (%d)", strokes);
  return n;
}

HoleScoreName HoleOverName(int strokes) {
  HoleScoreName n{};
  std::snprintf(n.text, sizeof n.text, "HOLE OVER (%d)", strokes);
  return n;
}

void TallyMatchHole(GameState* g, int holeNumber) {
  const int winner = HoleWinner(*g, holeNumber);
  // Only a non-negative winner index adds a hole won.
  if (winner >= 0) ++g->players[winner].matchHolesWon;
}
