/*
 * Maps ranking categories to their courses and statistics, turns a SEND's items into standing
 * updates, and lists the categories a handheld is offered. Round categories run from 0x1010 in
 * steps of 16 up to course 255. Statistic categories run from 0x2110 in steps of 16.
 * DescribeCategory is the single test the other functions use to tell them apart.
 */
#include "server/rankings/categories.h"

#include <algorithm>
#include <cstring>

#include "server/rankings/names.h"

namespace server {

namespace {

constexpr uint32_t kRoundBase = 0x1010;
constexpr uint32_t kStatisticBase = 0x2110;

}  // namespace

// Course 0 is 0x1010 and course 2 is 0x1030.
uint32_t RoundCategory(uint32_t course) { return kRoundBase + 16 * course; }
uint32_t StatisticCategory(uint32_t k) { return kStatisticBase + 16 * k; }

CategoryInfo DescribeCategory(uint32_t category) {
  CategoryInfo info;
  // The last round category is 0x1010 + 16 × 255 = 0x2000, below the statistics' 0x2110, so the
  // two ranges never overlap.
  if (category >= kRoundBase && category < RoundCategory(kMaxCourses) && (category - kRoundBase) % 16 == 0) {
    info = {true, true, true, (category - kRoundBase) / 16, ""};
    info.title = "Course " + std::to_string(info.index + 1) + " rounds";
  } else if (category >= kStatisticBase && category < StatisticCategory(kStatisticCount) &&
             (category - kStatisticBase) % 16 == 0) {
    info = {true, false, false, (category - kStatisticBase) / 16, ""};
    info.title = StatisticNamed(info.index).title;
    info.lower_first = StatisticNamed(info.index).lower_first;
  }
  return info;
}

std::vector<StandingUpdate> StandingUpdates(const SentItems& items) {
  std::vector<StandingUpdate> out;
  // Items too short to hold the value at offset 20 give no updates at all.
  if (items.item_size < kValueOffset + 4) return out;
  for (const SentItem& item : items.items) {  // bounded by the parsed request
    // Only kind 2 ids pass here, those whose top three bits are 010 (0x4000xxxx).
    if (item.id >> 29 != 2) continue;
    uint32_t category = item.id & 0x1FFFFFFF;
    CategoryInfo info = DescribeCategory(category);
    if (!info.known) continue;
    uint32_t value;
    std::memcpy(&value, item.data.data() + kValueOffset, 4);  // little-endian hosts only, as the handheld
    if (info.lower_first && value == 0) continue;             // not a played round, no figure yet
    // The key is negated where higher is better, so an ascending key puts the best first either
    // way. A drive figure of 250000 gets key -250000.
    int64_t key = info.lower_first ? int64_t(value) : -int64_t(value);
    out.push_back({category, value, key, item.time, info.round_total});
  }
  return out;
}

std::vector<uint32_t> OfferedCategories(const std::vector<CategoryTime>& times) {
  // Course 0 comes first even before it has any ranking. It is skipped in the loop so it is not
  // listed twice.
  std::vector<uint32_t> out = {RoundCategory(0)};
  for (const CategoryTime& t : times)
    if (DescribeCategory(t.category).round_total && t.category != RoundCategory(0)) out.push_back(t.category);
  for (uint32_t k = 0; k < kStatisticCount; ++k) out.push_back(StatisticCategory(k));
  return out;
}

}  // namespace server
