/*
 * Builds the 48-byte kind 3 ranking items and their GETINFO stamps from the store's ranking times
 * and standings. RankingStamps lists the course list, one entry per course, then an own entry and
 * ten best slots for each offered category. RankingItems answers a RECEIVE's wanted ids from the
 * same layout, loading each category's standing from the store at most once.
 */
#include "server/rankings/ranking_items.h"

#include <algorithm>
#include <cstring>
#include <map>

#include "server/protocol/latin1.h"
#include "server/rankings/categories.h"

namespace server {

namespace {

constexpr size_t kNameOffset = 16;
constexpr size_t kNameBytes = 32;

std::string Item(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const std::string& name) {
  // Four u32 words fill bytes 0–15. The name is cut to 31 bytes, so byte 47 stays NUL.
  std::string out(kRankingItemSize, '\0');
  uint32_t words[4] = {a, b, c, d};
  std::memcpy(out.data(), words, sizeof words);  // little-endian hosts only, as the handheld
  std::memcpy(out.data() + kNameOffset, name.data(), std::min(name.size(), kNameBytes - 1));
  return out;
}

std::string NameOf(const std::string& utf8) {
  std::string latin1;
  // A name with characters beyond Latin-1 is shown as "?".
  return Utf8ToLatin1(utf8, &latin1) ? latin1 : "?";
}

uint32_t TimeOf(const std::vector<CategoryTime>& times, uint32_t category) {
  for (const CategoryTime& t : times)
    if (t.category == category) return t.time;
  return 0;
}

uint32_t CoursesTime(const std::vector<CategoryTime>& times) {
  uint32_t latest = 0;
  for (const CategoryTime& t : times)
    if (DescribeCategory(t.category).round_total) latest = std::max(latest, t.time);
  return latest;
}

// Courses 0 to N - 1, N past the highest course that has a ranking.
uint32_t CourseCount(const std::vector<CategoryTime>& times) {
  uint32_t n = 0;
  for (uint32_t c : OfferedCategories(times))
    if (CategoryInfo info = DescribeCategory(c); info.round_total) n = std::max(n, info.index + 1);
  return n;
}

}  // namespace

std::vector<ItemStamp> RankingStamps(const std::vector<CategoryTime>& times) {
  std::vector<ItemStamp> out;
  // With one course and the six statistics offered, this gives 1 + 1 + 7 × 11 = 79 stamps.
  out.push_back({kCourseListId, CoursesTime(times)});
  for (uint32_t i = 0; i < CourseCount(times); ++i)
    out.push_back({kCourseListId + 1 + i, TimeOf(times, RoundCategory(i))});
  for (uint32_t c : OfferedCategories(times))
    for (uint32_t slot = 0; slot <= kBestEntries; ++slot) out.push_back({OwnEntryId(c) + slot, TimeOf(times, c)});
  return out;
}

std::vector<AnswerItem> RankingItems(ScoreStore* store, int64_t section, const Account& account,
                                     const std::vector<uint32_t>& wanted) {
  std::vector<CategoryTime> times = store->RankingTimes(section);
  uint32_t courses = CourseCount(times);
  const std::string& own_name = account.name;
  std::map<uint32_t, Standing> read;
  // Standings are kept in a map, so repeated ids of one category reuse one load. The returned
  // reference stays valid as more entries are added.
  auto standing = [&](uint32_t category) -> const Standing& {
    auto it = read.find(category);
    if (it == read.end())
      it = read.emplace(category, store->LoadStanding(section, category, account.id, kBestEntries)).first;
    return it->second;
  };
  std::vector<AnswerItem> out;
  for (uint32_t id : wanted) {  // bounded by the parsed request
    if (id == kCourseListId) {
      out.push_back({id, CoursesTime(times), Item(courses, 0, 0, 0, "")});
      continue;
    }
    if (id > kCourseListId && id <= kCourseListId + kMaxCourses) {
      uint32_t course = RoundCategory(id - kCourseListId - 1);
      // Course ids past the ranked count are skipped. For example, with 2 courses, 0x60003003 is
      // left out.
      if (id - kCourseListId > courses) continue;
      const Standing& s = standing(course);
      uint32_t best = s.best.empty() ? 0 : s.best[0].value;
      out.push_back(
          {id, s.time, Item(id - kCourseListId - 1, best, s.entries, s.time, DescribeCategory(course).title)});
      continue;
    }
    if (id >> 29 != 3) continue;
    // The low four bits pick the slot (0 for the account's own entry, 1–10 for the best), and the
    // rest is the category.
    uint32_t category = id & 0x1FFFFFF0, slot = id & 0xF;
    if (!DescribeCategory(category).known || slot > kBestEntries) continue;
    const Standing& s = standing(category);
    if (slot == 0) {
      out.push_back({id, s.time, Item(s.own_rank, s.own_value, s.entries, s.own_time, NameOf(own_name))});
      continue;
    }
    // A slot past the ranked entries still answers, with zeros and the count of ranked accounts.
    if (slot - 1 < s.best.size()) {
      const RankedEntry& e = s.best[slot - 1];
      out.push_back({id, s.time, Item(slot, e.value, s.entries, e.time, NameOf(e.name))});
    } else {
      out.push_back({id, s.time, Item(0, 0, s.entries, 0, "")});
    }
  }
  return out;
}

}  // namespace server
