// Which sent items feed which ranking, and the ids of the server-owned
// ranking items the game reads back. A category is the low 29 bits shared
// by a sent item (kind 2, 0x4000xxxx) and its ranking's own entry (kind 3,
// 0x6000xxxx): round totals of course i are 0x1010 + 16 i, statistics
// category k is 0x2110 + 16 k.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/protocol/send_param.h"
#include "server/store/score_store.h"

namespace server {

constexpr uint32_t kCourseListId = 0x60003000;  // first u32: the number of courses
constexpr uint32_t kMaxCourses = 256;
constexpr uint32_t kStatisticCount = 6;
constexpr uint32_t kBestEntries = 10;
constexpr size_t kValueOffset = 20;  // the u32 the game sets in its items

struct CategoryInfo {
  bool known = false;
  bool round_total = false;  // lower is better, each account's best counts
  bool lower_first = false;  // round totals, and the statistics where less is better
  uint32_t index = 0;        // the course i or statistic k
  std::string title;
};

CategoryInfo DescribeCategory(uint32_t category);
uint32_t RoundCategory(uint32_t course);
uint32_t StatisticCategory(uint32_t k);
inline uint32_t OwnEntryId(uint32_t category) { return 0x60000000u | category; }

// The standings a SEND changes: one per ranked item (round totals above 0).
std::vector<StandingUpdate> StandingUpdates(const SentItems& items);

// The categories a handheld is offered: the first course's rounds and the
// six statistics always, and every other course that has a ranking.
std::vector<uint32_t> OfferedCategories(const std::vector<CategoryTime>& times);

}  // namespace server
