#include "game/records/scores/round_records.h"

#include <algorithm>

#include "game/records/resume/round_players.h"
#include "game/records/scores/history.h"
#include "game/records/scores/rank_table.h"

void RecordHoleResult(int holeIndex, const ce::WCHAR* name, uint32_t strokes) {
  SetHoleScore(holeIndex, name, strokes);
}

void CommitRound() {
  bool complete = true;
  for (const RoundPlayerEntry& entry : CurrentRoundPlayers.players)
    if (entry.name[0] != 0 && !PlayedAllHoles(entry)) complete = false;
  if (complete) {
    for (int i = 0; i < kTablePlayers; ++i) {
      const RoundPlayerEntry& entry = CurrentRoundPlayers.players[i];
      const uint32_t kind = CurrentRoundPlayers.kinds[i];
      if (entry.name[0] == 0 || (kind != 0 && kind != 2)) continue;
      uint32_t total = 0;
      for (uint32_t score : entry.scores) total += score;
      AddRoundToHistory(entry.name, total);
      RecordBestRound(entry.name, total);
    }
  }
  // Only a real result replaces the file: a damaged one stays untouched
  // until then.
  if (ScoreFiles.courseChanged) SaveCourseScores();
}

int RankPlayers(int count, RankRow* rows) {
  count = std::clamp(count, 0, kTablePlayers);
  if (count == 0) return 1;
  // Holes played are the holes with a score: a practice list need not start
  // at hole 1, and in a round the scores run from hole 1 without a gap.
  int fewest = kTableHoles;
  int played[kTablePlayers] = {};
  for (int i = 0; i < count; ++i) {
    for (uint32_t score : CurrentRoundPlayers.players[i].scores) played[i] += score != 0;
    fewest = std::min(fewest, played[i]);
  }
  bool same = true;
  for (int i = 0; i < count; ++i) {
    const uint32_t* scores = CurrentRoundPlayers.players[i].scores;
    RankRow& row = rows[i];
    row = {static_cast<uint32_t>(i), 0, 0};
    int counted = 0;
    for (int h = 0; h < kTableHoles; ++h) {
      if (scores[h] == 0) continue;
      row.fullTotal += scores[h];
      if (counted++ < fewest) row.compareTotal += scores[h];
    }
    same = same && played[i] == fewest;
  }
  std::stable_sort(rows, rows + count,
                   [](const RankRow& a, const RankRow& b) { return a.compareTotal < b.compareTotal; });
  return same ? 1 : 0;
}
