/*
 * Folds one finished round into the stored totals and then works the derived figures out again
 * from the new totals.
 */
#include "game/records/stats/statistics_block.h"

#include <algorithm>

namespace {

float Ratio(uint32_t part, uint32_t whole, float scale) {
  // A zero whole gives 0, so fairwaysPercent stays 0 until some drive is counted.
  return whole == 0 ? 0.0f : static_cast<float>(part) * scale / static_cast<float>(whole);
}

}  // namespace

void AddRoundToStatistics(StatisticsBlock* block, const RoundStatistics& round) {
  // A round without holes changes nothing, not even the round count.
  if (round.holes == 0) return;
  StatisticsBlock& b = *block;
  b.holes += round.holes;
  b.strokes += round.strokes;
  b.rounds += 1;
  b.drives += round.drives;
  b.putts += round.putts;
  b.fairwaysHit += round.fairwaysHit;
  b.greensInRegulation += round.greensInRegulation;
  // Example: 144 strokes over 36 holes give 144 * 18 / 36 = 72.
  b.averageRound = Ratio(b.strokes, b.holes, 18.0f);
  // A block read from the registry may hold anything: keep the figure sane.
  const float longest = b.longestDrive >= 0.0f && b.longestDrive <= 1000.0f ? b.longestDrive : 0.0f;
  // Only the longest drive carries over from the old block instead of being recomputed from the
  // totals.
  b.longestDrive = std::max(longest, round.longestDrive);
  b.puttsPerHole = Ratio(b.putts, b.holes, 1.0f);
  b.greensPercent = Ratio(b.greensInRegulation, b.holes, 100.0f);
  b.fairwaysPercent = Ratio(b.fairwaysHit, b.drives, 100.0f);
}
