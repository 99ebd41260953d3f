// The rankings the score server sends back, turned from the stored items
// of the game's section into a table the ranking screen shows. Pure: no
// database, no drawing; every item may be short, long or missing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

inline constexpr uint32_t kCourseListItem = 0x60003000;
inline constexpr uint32_t kCourseTitleItem = 0x60003001;   // + course
inline constexpr uint32_t kCourseOwnItem = 0x60001010;     // + 16 course; + 1 + place for the ten best
inline constexpr uint32_t kStatisticOwnItem = 0x60002110;  // + 16 category; + 1 + place for the ten best
inline constexpr uint32_t kRankingItemStride = 16;

inline constexpr int kRankPlaces = 10;
inline constexpr int kStatisticCategories = 6;
// More course rankings than a handheld could ever hold are not shown; also
// keeps the ids of the last course below the statistics' ids.
inline constexpr int kMaxRankedCourses = 64;
// Bytes 16-47 of an item: a Latin-1 name, NUL-terminated when it fits.
inline constexpr size_t kRankNameBytes = 32;

// The stored items of the section by id (the data as the library gave it).
using RankingItems = std::map<uint32_t, std::vector<uint8_t>>;

struct RankEntry {
  bool present;                   // false: "Empty" (missing, too short, or rank 0)
  uint32_t rank;                  // 1 = best
  uint32_t value;                 // round total, or the statistic as sent
  uint32_t time;                  // TallyoTime of the result
  char name[kRankNameBytes + 1];  // printable, always terminated
};

struct RankingList {
  bool present;  // any of its items was there
  char title[kRankNameBytes + 1];
  uint32_t ranked;  // accounts ranked (0 when not known)
  RankEntry own;
  RankEntry best[kRankPlaces];
};

struct RankingTable {
  bool any;         // at least one ranking item was stored
  int courseCount;  // N of the course list, clamped to 0..kMaxRankedCourses
  RankingList courses[kMaxRankedCourses];
  RankingList statistics[kStatisticCategories];
};

// N of the course list item, clamped; 0 when the item is missing or short.
int RankedCourseCount(const RankingItems& items);
// Every id the table is made of, for a course count (the reader fetches these).
std::vector<uint32_t> RankingItemIds(int courseCount);
void DecodeRankings(const RankingItems& items, RankingTable* table);

// "yy.mm.dd" of a TallyoTime.
void FormatRankDate(uint32_t time, char* out, size_t cap);
// The names of the six statistics categories.
const char* StatisticName(int category);
// A statistic as shown: categories 0-4 carry their figure times 1000.
uint32_t ShownStatistic(int category, uint32_t value);
