// The server-owned ranking items a handheld receives (kind 3), 48 bytes
// each, all numbers little-endian:
//
//   own entry / best entry (0x60000000 | category, + 1 + j for the j-th best)
//     0  u32  rank, 1 = best (0: no entry)
//     4  u32  value (a round total, or the statistic as the game sent it)
//     8  u32  accounts ranked in the category
//    12  u32  TallyoTime of the result
//    16  32   account name, Latin-1, NUL-terminated, zero-filled
//   course list 0x60003000
//     0  u32  N, the number of courses ranked; the rest zero
//   course entry 0x60003001 + i
//     0  u32  course index i
//     4  u32  best round total on it (0: none yet)
//     8  u32  accounts ranked on it
//    12  u32  the ranking's time stamp
//    16  32   title, e.g. "Course 1"
//
// A section whose items are shorter receives each cut to its item size (all
// numbers stay whole; the name is cut), a longer one zero-filled.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/protocol/answers.h"
#include "server/store/score_store.h"

namespace server {

constexpr uint32_t kRankingItemSize = 48;

// GETINFO's ranking entries: every offered ranking item with its time.
std::vector<ItemStamp> RankingStamps(const std::vector<CategoryTime>& times);

// RECEIVE's ranking items for the wanted kind 3 ids, in their order; ids
// that name no ranking item are left out. Each category is read once.
std::vector<AnswerItem> RankingItems(ScoreStore* store, int64_t section, const Account& account,
                                     const std::vector<uint32_t>& wanted);

}  // namespace server
