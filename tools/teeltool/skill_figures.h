// The figures `teeltool autoplay` prints after its rounds: mean, spread,
// best and worst against par for a group of scores, and how often one skill
// level scored worse than another in the same round (same holes, same wind).
#pragma once

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace teeltool {

struct ScoreFigures {
  int count = 0;
  double mean = 0, spread = 0;  // spread: the standard deviation
  int best = 0, worst = 0;
};

inline ScoreFigures FiguresOf(const std::vector<int>& againstPar) {
  ScoreFigures f;
  if (againstPar.empty()) return f;
  f.count = static_cast<int>(againstPar.size());
  f.best = f.worst = againstPar.front();
  double sum = 0, sq = 0;
  for (int v : againstPar) {
    sum += v;
    f.best = v < f.best ? v : f.best;
    f.worst = v > f.worst ? v : f.worst;
  }
  f.mean = sum / f.count;
  for (int v : againstPar) sq += (v - f.mean) * (v - f.mean);
  f.spread = std::sqrt(sq / f.count);
  return f;
}

// One finished round: each playing player's level and score against par.
struct SkillRound {
  std::vector<int> level, againstPar;
};

// Per level: "level L: rounds N against par mean M spread S best B worst W";
// then for each pair of levels a < b met in the same rounds: "level a worse
// than level b in K of N pairings (P%)", every a-player against every
// b-player of a round.
inline void PrintSkillFigures(const std::vector<SkillRound>& rounds) {
  std::map<int, std::vector<int>> byLevel;
  for (const SkillRound& r : rounds)
    for (size_t i = 0; i < r.level.size(); ++i) byLevel[r.level[i]].push_back(r.againstPar[i]);
  for (const auto& [level, scores] : byLevel) {
    const ScoreFigures f = FiguresOf(scores);
    std::printf("level %d: rounds %d against par mean %+.2f spread %.2f best %+d worst %+d\n", level, f.count, f.mean,
                f.spread, f.best, f.worst);
  }
  for (auto a = byLevel.begin(); a != byLevel.end(); ++a)
    for (auto b = std::next(a); b != byLevel.end(); ++b) {
      int worse = 0, pairings = 0;
      for (const SkillRound& r : rounds)
        for (size_t i = 0; i < r.level.size(); ++i)
          for (size_t j = 0; j < r.level.size(); ++j) {
            if (r.level[i] != a->first || r.level[j] != b->first) continue;
            ++pairings;
            worse += r.againstPar[i] > r.againstPar[j] ? 1 : 0;
          }
      if (pairings == 0) continue;
      std::printf("level %d worse than level %d in %d of %d pairings (%.0f%%)\n", a->first, b->first, worse, pairings,
                  100.0 * worse / pairings);
    }
}

}  // namespace teeltool
