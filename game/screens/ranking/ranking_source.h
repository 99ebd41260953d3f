// Reads the stored ranking items of the game's section through the bound
// score database library. The database is held only while reading, so a
// sync waiting for it is not kept waiting.
#pragma once

#include "game/screens/ranking/ranking_table.h"

enum class RankingRead {
  kRead,        // the items (possibly none) were read
  kNoLibrary,   // the score library is not installed
  kNoDatabase,  // the database could not be opened (busy or missing)
  kNoSection,   // the game's section does not exist yet: nothing was ever synced
};

RankingRead ReadRankingItems(RankingItems* items);
