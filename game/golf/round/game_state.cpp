// Score against par, shared by the head-up display, the panel and the
// scoreboard.
#include "game/golf/round/game_state.h"

#include <cstdio>

int ScoreAgainstPar(const PlayerRecord& p) { return static_cast<int>(p.totalStrokes) - p.parSoFar; }

void FormatAgainstPar(int score, char* out, int size) {
  if (size <= 0) return;
  if (score == 0)
    std::snprintf(out, static_cast<size_t>(size), "+0");
  else if (score < 0)
    std::snprintf(out, static_cast<size_t>(size), "%d", score);
  else
    std::snprintf(out, static_cast<size_t>(size), "+%d", score);
}
