// Rank tables of five named values (best rounds, lowest first; longest
// drives, highest first) and the two records kept in them.
#pragma once

#include <cstdint>

#include "game/records/scores/score_files.h"

enum RankOrder { kLowerFirst, kHigherFirst };

// Drops entries with an empty name or a value outside 1-699, then inserts
// the value before the first entry it beats (or in a free slot at the end).
// The position 0-4, or -1 when it was not entered.
int InsertRank(RankEntry table[kRankEntries], RankOrder order, const ce::WCHAR* name, int32_t value);

// Best round of the current course. The local player's course best in the
// registry ("UDHS") follows. 1 when it entered the course's best rounds.
int RecordBestRound(const ce::WCHAR* name, uint32_t total);
// A drive of 100-500 yards: the local player's course best ("UDLH") follows
// and the overall longest drives take it (saved at once). 1 only when it
// became the longest of all.
int RecordLongestDrive(const ce::WCHAR* name, uint32_t distance);
