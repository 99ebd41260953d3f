// Decodes ranking items of any size and content, as a sync could leave
// them in the game's section. The input is a list of items: a u16 index
// into the ids the screen reads (taken modulo their number), a u8 length,
// then that many data bytes (fewer at the end of the input).
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/screens/ranking/ranking_table.h"

namespace {

void Check(const RankEntry& entry) {
  char date[16];
  FormatRankDate(entry.time, date, sizeof date);
  // The name must be terminated inside its array.
  if (std::memchr(entry.name, 0, sizeof entry.name) == nullptr) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint32_t> ids = RankingItemIds(kMaxRankedCourses);
  static RankingTable table;
  RankingItems items;
  size_t at = 0;
  // Each item takes at least its 3 header bytes: the input bounds the loop.
  while (at + 3 <= size) {
    const uint32_t id = ids[(data[at] | data[at + 1] << 8) % ids.size()];
    const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
    at += 3;
    // A copy of exactly the item's bytes, so reading one past is caught.
    items[id] = std::vector<uint8_t>(data + at, data + at + length);
    at += length;
  }
  DecodeRankings(items, &table);
  if (table.courseCount < 0 || table.courseCount > kMaxRankedCourses) __builtin_trap();
  for (int i = 0; i < table.courseCount; ++i) {
    Check(table.courses[i].own);
    for (const RankEntry& e : table.courses[i].best) Check(e);
  }
  for (const RankingList& list : table.statistics) {
    Check(list.own);
    for (const RankEntry& e : list.best) Check(e);
  }
  return 0;
}
