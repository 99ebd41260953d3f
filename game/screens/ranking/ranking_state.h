// The ranking screen's state, shared by its files: the block's pictures,
// the two buttons, what the reading found and the page shown (the course
// rankings first, then the statistics).
#pragma once

#include "game/screens/common/screen_block.h"
#include "game/screens/controls/sprite_button.h"
#include "game/screens/ranking/ranking_source.h"
#include "game/screens/ranking/ranking_table.h"

struct RankingPictures {
  const uint8_t* background;
  size_t backgroundBytes;
  const Picture *itemLine, *statBar, *rankBar;
  const Picture *rankHead, *playerHead, *scoreHead, *dateHead;
};

struct RankingState {
  ScreenBlock block;
  RankingPictures pic;
  SpriteButton select, close;
  RankingRead read;
  RankingTable table;
  int page;
};

// A screen's operations take no argument: the table calls them bare.
extern RankingState Ranking;

// Pages: one per course ranking, then one per statistic; 0 without rankings.
int RankingPageCount();
// The list of a page, and the statistic it shows (-1 for a course).
const RankingList& RankingPageList(int page, int* statistic);

void DrawRanking(uint16_t* dest);
