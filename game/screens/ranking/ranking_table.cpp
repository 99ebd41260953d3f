/*
 * Turns the section's stored items into the ranking table. RankingItemIds lists the ids a reader
 * fetches for a course count. DecodeRankings reads back the course list, each course's title and
 * eleven entries, and eleven entries per statistic, checking each item's length so that missing or
 * short items decode as empty.
 */
#include "game/screens/ranking/ranking_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Rank, value, ranked count and time, four bytes each at offsets 0, 4, 8 and 12; an item shorter
// than this decodes as an empty entry.
constexpr size_t kNumbersBytes = 16;  // rank, value, ranked, time
constexpr size_t kNameOffset = 16;

const std::vector<uint8_t>* Find(const RankingItems& items, uint32_t id) {
  const auto found = items.find(id);
  return found == items.end() ? nullptr : &found->second;
}

// Little-endian, so bytes 01 02 00 00 give 513. There is no bounds check, so callers first make
// sure the item holds at + 4 bytes.
uint32_t Word(const std::vector<uint8_t>& data, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | data[at + i];
  return v;
}

// The name of bytes 16 on, bounded by the item and by 32 bytes whether or
// not it is terminated (a server cuts names to the section's item size).
void CopyName(const std::vector<uint8_t>& data, char* out) {
  size_t n = 0;
  // Stops at the item's end, after 32 characters or at a NUL, whichever comes first; out needs
  // room for 33 chars.
  for (size_t at = kNameOffset; at < data.size() && n < kRankNameBytes && data[at] != 0; ++at) {
    const uint8_t c = data[at];
    // Control codes have no glyph: shown as '?'.
    out[n++] = c < 0x20 || (c >= 0x7F && c < 0xA0) ? '?' : static_cast<char>(c);
  }
  out[n] = '\0';
}

// Rank 0 marks an empty place whose other fields stay zero. *ranked keeps the largest count among
// present entries, so one entry carrying the count is enough for the whole list.
RankEntry DecodeEntry(const std::vector<uint8_t>* data, uint32_t* ranked) {
  RankEntry entry = {};
  if (data == nullptr || data->size() < kNumbersBytes) return entry;
  entry.rank = Word(*data, 0);
  entry.present = entry.rank != 0;
  if (!entry.present) return entry;
  entry.value = Word(*data, 4);
  entry.time = Word(*data, 12);
  *ranked = std::max(*ranked, Word(*data, 8));
  CopyName(*data, entry.name);
  return entry;
}

// One category: its own entry at `own` and the ten best after it.
void DecodeList(const RankingItems& items, uint32_t own, RankingList* list) {
  const std::vector<uint8_t>* data = Find(items, own);
  // Or-ed, so a list already marked present by its title item stays present even when none of its
  // entries is stored.
  list->present = list->present || data != nullptr;
  list->own = DecodeEntry(data, &list->ranked);
  for (int j = 0; j < kRankPlaces; ++j) {
    data = Find(items, own + 1 + j);
    list->present = list->present || data != nullptr;
    list->best[j] = DecodeEntry(data, &list->ranked);
  }
}

}  // namespace

int RankedCourseCount(const RankingItems& items) {
  const std::vector<uint8_t>* list = Find(items, kCourseListItem);
  if (list == nullptr || list->size() < 4) return 0;
  return static_cast<int>(std::min<uint32_t>(Word(*list, 0), kMaxRankedCourses));
}

// Follows the same layout DecodeRankings reads: 2 courses give 1 + 2 * 12 + 6 * 11 = 91 ids.
std::vector<uint32_t> RankingItemIds(int courseCount) {
  courseCount = std::clamp(courseCount, 0, kMaxRankedCourses);
  std::vector<uint32_t> ids = {kCourseListItem};
  for (int i = 0; i < courseCount; ++i) {
    ids.push_back(kCourseTitleItem + i);
    for (int j = 0; j <= kRankPlaces; ++j) ids.push_back(kCourseOwnItem + kRankingItemStride * i + j);
  }
  for (int k = 0; k < kStatisticCategories; ++k)
    for (int j = 0; j <= kRankPlaces; ++j) ids.push_back(kStatisticOwnItem + kRankingItemStride * k + j);
  return ids;
}

void DecodeRankings(const RankingItems& items, RankingTable* table) {
  *table = {};
  table->courseCount = RankedCourseCount(items);
  table->any = Find(items, kCourseListItem) != nullptr;
  for (int i = 0; i < table->courseCount; ++i) {
    RankingList* list = &table->courses[i];
    const std::vector<uint8_t>* title = Find(items, kCourseTitleItem + i);
    if (title != nullptr) {
      list->present = true;
      // Seeds the ranked count, which the entries may still raise through DecodeEntry's maximum.
      if (title->size() >= 12) list->ranked = Word(*title, 8);
      CopyName(*title, list->title);
    }
    if (list->title[0] == '\0') std::snprintf(list->title, sizeof list->title, "Course %d", i + 1);
    DecodeList(items, kCourseOwnItem + kRankingItemStride * i, list);
    table->any = table->any || list->present;
  }
  for (int k = 0; k < kStatisticCategories; ++k) {
    RankingList* list = &table->statistics[k];
    std::snprintf(list->title, sizeof list->title, "%s", StatisticName(k));
    DecodeList(items, kStatisticOwnItem + kRankingItemStride * k, list);
    table->any = table->any || list->present;
  }
}

void FormatRankDate(uint32_t time, char* out, size_t cap) {
  // The year is bits 26 and up plus 1990, modulo 100: 35 gives 2025, printed as 25. The month is
  // bits 22-25 and the day bits 17-21.
  const unsigned year = ((time >> 26) + 1990) % 100;
  const unsigned month = (time >> 22) & 0xF;
  const unsigned day = (time >> 17) & 0x1F;
  std::snprintf(out, cap, "%02u.%02u.%02u", year, month, day);
}

const char* StatisticName(int category) {
  static const char* const kNames[kStatisticCategories] = {"Average round",          "Longest drive",  "Putts per hole",
                                                           "Greens in regulation %", "Fairways hit %", "Rounds played"};
  return category >= 0 && category < kStatisticCategories ? kNames[category] : "";
}

// The division truncates: category 0 sent as 72500 shows 72, while category 5 passes unchanged.
uint32_t ShownStatistic(int category, uint32_t value) { return category < 5 ? value / 1000 : value; }
