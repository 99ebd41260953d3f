// The ranking screen's enter, leave and frame operations and its pages.
#include "game/screens/ranking/ranking_screen.h"

#include "game/screens/common/screen_display.h"
#include "game/screens/ranking/ranking_state.h"
#include "game/services/app_state.h"
#include "game/services/display.h"
#include "game/services/pacing.h"
#include "game/services/text_entry.h"
#include "platform/ce/clock.h"
#include "platform/ce/trace.h"

// Reset as a whole on enter and on leave.
RankingState Ranking = {};

namespace {

// Names used only in the trace.
const char* ReadName(RankingRead read) {
  switch (read) {
    case RankingRead::kRead:
      return "read";
    case RankingRead::kNoLibrary:
      return "no library";
    case RankingRead::kNoDatabase:
      return "no database";
    case RankingRead::kNoSection:
      return "no section";
  }
  return "?";
}

void LoadPictures() {
  const ScreenBlock& b = Ranking.block;
  RankingPictures& p = Ranking.pic;
  p.background = BlockRaw(b, "irs_back.raw", &p.backgroundBytes);
  p.itemLine = BlockPicture(b, "itemline.lle");
  p.statBar = BlockPicture(b, "statbar.lle");
  p.rankBar = BlockPicture(b, "rankbar.lle");
  p.rankHead = BlockPicture(b, "rank.lle");
  p.playerHead = BlockPicture(b, "id.lle");
  p.scoreHead = BlockPicture(b, "score.lle");
  p.dateHead = BlockPicture(b, "date.lle");
  // Select sits at the right end of the title bar that DrawPage draws at y = 32.
  InitSpriteButton(&Ranking.select, 174, 32, BlockPicture(b, "sel1.lle"), BlockPicture(b, "sel2.lle"));
  InitSpriteButton(&Ranking.close, 216, 6, BlockPicture(b, "x1.lle"), BlockPicture(b, "x2.lle"));
}

}  // namespace

// Course pages come first, then the statistics: with 3 courses there are 3 + kStatisticCategories
// pages.
int RankingPageCount() { return Ranking.table.any ? Ranking.table.courseCount + kStatisticCategories : 0; }

const RankingList& RankingPageList(int page, int* statistic) {
  const int courses = Ranking.table.courseCount;
  if (page >= 0 && page < courses) {
    *statistic = -1;
    return Ranking.table.courses[page];
  }
  // Pages past the courses index the statistics. An out-of-range page falls back to statistic 0,
  // so the index always stays inside the array.
  const int k = page - courses >= 0 && page - courses < kStatisticCategories ? page - courses : 0;
  *statistic = k;
  return Ranking.table.statistics[k];
}

void RankingEnter() {
  // A ranking screen still held as a suspended screen is let go first, so
  // its block is not lost.
  FreeScreenBlock(&Ranking.block);
  // The reset comes after freeing, so the block's handle is still there to be freed.
  Ranking = {};
  LoadScreenBlock(&Ranking.block, "teeline2dat\\irs\\irs.blk");
  LoadPictures();
  RankingItems items;
  Ranking.read = ReadRankingItems(&items);
  // The table is decoded even when the read failed and items is empty.
  DecodeRankings(items, &Ranking.table);
  // Without rankings there is nothing to select.
  Ranking.select.visible = RankingPageCount() > 1;
  ce::Trace("ranking shown: %s, %d items, %d courses, %d pages", ReadName(Ranking.read), static_cast<int>(items.size()),
            Ranking.table.courseCount, RankingPageCount());
  // Pacing restarts from entry, so the first frame is not treated as late.
  Display.lastPresentTick = ce::GetTickCount();
}

void RankingLeave() {
  FreeScreenBlock(&Ranking.block);
  Ranking = {};
}

void RankingFrame() {
  RankingInput({0, 0}, 0, 0);
  uint16_t* dest = ScreenBackBuffer();
  // Draws only while ranking is the current screen and a back buffer exists.
  if (ScreenTable.current != kScreenRanking || dest == nullptr) return;
  DrawRanking(dest);
  // A still picture: paced like the other screens.
  PresentPaced();
  // The shell bars are hidden again after every present.
  ce::SHFullScreen(App.mainWindow, kHideShellBars);
}
