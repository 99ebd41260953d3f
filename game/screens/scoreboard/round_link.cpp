// The scoreboard's link to the round and the records.
#include "game/screens/scoreboard/round_link.h"

#include <algorithm>
#include <string>

#include "game/media/font/bitmap_font.h"
#include "game/media/picture/pixel.h"
#include "game/records/scores/round_records.h"
#include "game/records/scores/score_files.h"
#include "game/records/scores/score_list.h"
#include "game/services/media_hooks.h"
#include "platform/ce/trace.h"

RoundCardReader RoundCardSource = ReadNoRound;

void ReadNoRound(RoundCard* card) { *card = {}; }

namespace {

constexpr uint16_t kBlack = 0x0000;
constexpr int kShownEntries = 4;
constexpr int32_t kLowestScore = 1;
constexpr int32_t kHighestScore = 699;

// The table as the rank tables keep themselves: named entries with a value
// in 1-699, in order, the rest cleared.
void KeepSound(const RankEntry* table, RankEntry* out) {
  int kept = 0;
  for (int i = 0; i < kRankEntries; ++i) out[i] = {};
  for (int i = 0; i < kRankEntries; ++i)
    if (table[i].name[0] != 0 && table[i].value >= kLowestScore && table[i].value <= kHighestScore)
      out[kept++] = table[i];
}

}  // namespace

void DrawHighScoreTables(uint16_t* dest, int x, int y) {
  if (dest == nullptr || Media.verdanaFont == nullptr || x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight)
    return;
  RankEntry best[kRankEntries];
  RankEntry drives[kRankEntries];
  KeepSound(ScoreFiles.course.best, best);
  KeepSound(ScoreFiles.overall.drives, drives);
  // The list is laid out from the screen's corner: it is drawn from (x, y)
  // on, clipped so that nothing lands past the bottom right of the screen.
  uint16_t* origin = dest + y * kScreenWidth + x;
  SetClipRectCopy(Media.verdanaFont, {0, 0, kScreenWidth - x, kScreenHeight - y});
  DrawScoreList(Media.verdanaFont, origin, best, kShownEntries, ScoreFiles.course.par, 1, kBlack);
  DrawScoreList(Media.verdanaFont, origin, drives, kShownEntries, 0, 0, kBlack);
  SetClipRect(Media.verdanaFont, nullptr);
}

void RankRoundPlayers(int players) {
  const int count = std::clamp(players, 0, kCardPlayers);
  if (count == 0) return;
  RankRow rows[kCardPlayers] = {};
  const int even = RankPlayers(count, rows);
  std::string order;
  for (int i = 0; i < count; ++i)
    order += (i ? ", " : "") + std::to_string(rows[i].player) + " (" + std::to_string(rows[i].fullTotal) + ")";
  ce::Trace("congratulation ranking: %s%s", order.c_str(), even ? "" : ", holes differ");
}
