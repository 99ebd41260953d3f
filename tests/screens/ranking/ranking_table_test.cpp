// The ranking items turned into the table the screen shows: whole items,
// items cut to the game's 30-byte section, missing and damaged ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/screens/ranking/ranking_table.h"

namespace {

// Packs a date the way FormatRankDate reads it: years since 1990 from bit 26, the month from bit
// 22, the day from bit 17. For example, Time(2003, 7, 9) is 13 << 26 | 7 << 22 | 9 << 17, shown as
// "03.07.09".
constexpr uint32_t Time(unsigned year, unsigned month, unsigned day) {
  return ((year - 1990) << 26) | (month << 22) | (day << 17);
}

// An item in the server's layout, cut or zero-filled to `size` bytes.
std::vector<uint8_t> Item(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const std::string& name, size_t size = 48) {
  // Built first at the full 48-byte layout: the four words in the host's byte order, then at most
  // 32 name bytes from offset 16. Only then is the item cut or zero-filled to `size`.
  std::vector<uint8_t> bytes(48, 0);
  const uint32_t words[4] = {a, b, c, d};
  std::memcpy(bytes.data(), words, 16);
  std::memcpy(bytes.data() + 16, name.data(), std::min<size_t>(name.size(), 32));
  bytes.resize(size, 0);
  return bytes;
}

RankingTable Decode(const RankingItems& items) {
  // Returned by copy, so each call gives the caller its own table.
  static RankingTable table;  // large: not on the stack
  DecodeRankings(items, &table);
  return table;
}

TEST(RankingTable, AWholeCourseRankingShowsItsTenBestAndTheOwnEntry) {
  RankingItems items = {{kCourseListItem, Item(1, 0, 0, 0, "")},
                        {kCourseTitleItem, Item(0, 70, 12, Time(2026, 12, 1), "Course 1")},
                        {kCourseOwnItem, Item(4, 75, 12, Time(2026, 11, 3), "Zed")}};
  // The ten best places take the ten ids after the own item, with values 70 to 79 and days 1 to
  // 10.
  for (uint32_t j = 0; j < 10; ++j)
    items[kCourseOwnItem + 1 + j] = Item(j + 1, 70 + j, 12, Time(2026, 12, 1 + j), "P" + std::to_string(j));
  const RankingTable table = Decode(items);
  ASSERT_TRUE(table.any);
  ASSERT_EQ(table.courseCount, 1);
  const RankingList& course = table.courses[0];
  EXPECT_STREQ(course.title, "Course 1");
  EXPECT_EQ(course.ranked, 12u);
  EXPECT_TRUE(course.own.present);
  EXPECT_EQ(course.own.rank, 4u);
  EXPECT_STREQ(course.own.name, "Zed");
  for (int j = 0; j < kRankPlaces; ++j) {
    EXPECT_TRUE(course.best[j].present);
    EXPECT_EQ(course.best[j].value, 70u + j);
  }
  char date[16];
  FormatRankDate(course.best[9].time, date, sizeof date);
  // Place 10 was made with day 1 + 9, so its date ends in ".10".
  EXPECT_STREQ(date, "26.12.10");
  // The statistics are listed (named) even with no items of their own.
  EXPECT_STREQ(table.statistics[5].title, "Rounds played");
  EXPECT_FALSE(table.statistics[5].own.present);
}

struct EntryCase {
  const char* what;
  std::vector<uint8_t> data;
  bool present;
  std::string name;
};

// Each case is the only item, put in the first best place of the first statistic.
TEST(RankingTable, EachEntryIsReadWithinItsItemWhateverItsSize) {
  const std::string longName(40, 'n');
  std::vector<uint8_t> control = Item(1, 5, 1, 0, "A\tB");
  // A 30-byte item keeps 30 - 16 = 14 name bytes, hence "Bartholomew Lo". At 16 bytes the numbers
  // alone are enough for a present entry with an empty name, while 15 bytes is not. The tab comes
  // out as '?'.
  const EntryCase cases[] = {
      {"a whole item", Item(2, 300, 3, 0, "Ann"), true, "Ann"},
      {"cut to the game's 30 bytes", Item(1, 5, 1, 0, "Bartholomew Longname", 30), true, "Bartholomew Lo"},
      {"a name filling all 32 bytes", Item(1, 5, 1, 0, longName), true, std::string(32, 'n')},
      {"exactly the numbers", Item(1, 5, 1, 0, "gone", 16), true, ""},
      {"too short for the numbers", Item(1, 5, 1, 0, "Ann", 15), false, ""},
      {"empty", {}, false, ""},
      {"rank 0 is an empty place", Item(0, 5, 1, 0, "Ann"), false, ""},
      {"longer than the layout", Item(1, 5, 1, 0, "Cy", 200), true, "Cy"},
      {"control codes in the name", control, true, "A?B"},
  };
  for (const EntryCase& c : cases) {
    RankingItems items = {{kStatisticOwnItem + 1, c.data}};
    const RankingTable table = Decode(items);
    const RankEntry& entry = table.statistics[0].best[0];
    EXPECT_EQ(entry.present, c.present) << c.what;
    EXPECT_EQ(entry.name, c.name) << c.what;
    // `any` holds in every case, even when the entry is empty or too short, so it depends on the
    // item's id being there, not on what the item holds.
    EXPECT_TRUE(table.any) << c.what;
  }
}

TEST(RankingTable, CourseCountsAreClampedAndMissingPartsAreEmpty) {
  struct CountCase {
    std::vector<uint8_t> list;
    int count;
  } cases[] = {
      {Item(3, 0, 0, 0, ""), 3},
      {Item(0, 0, 0, 0, ""), 0},
      {Item(0xFFFFFFFF, 0, 0, 0, ""), kMaxRankedCourses},
      {Item(kMaxRankedCourses + 1, 0, 0, 0, ""), kMaxRankedCourses},
      {{7, 0, 0}, 0},  // too short to hold the count
  };
  for (const CountCase& c : cases) {
    const RankingTable table = Decode({{kCourseListItem, c.list}});
    EXPECT_EQ(table.courseCount, c.count);
    EXPECT_TRUE(table.any);
    for (int i = 0; i < table.courseCount; ++i) {
      // Courses without a title item are named "Course n", counting from 1.
      EXPECT_EQ(table.courses[i].title, "Course " + std::to_string(i + 1));
      EXPECT_FALSE(table.courses[i].own.present);
      EXPECT_FALSE(table.courses[i].best[9].present);
    }
  }
  // Asking for more courses than there can be asks for no more ids.
  EXPECT_EQ(RankingItemIds(100000).size(), RankingItemIds(kMaxRankedCourses).size());
  // A negative count asks for no course ids, leaving 1 + 6 × 11 = 67.
  EXPECT_EQ(RankingItemIds(-5).size(), 1u + 6u * 11u);
}

TEST(RankingTable, WithoutRankingItemsThereIsNothingToShow) {
  // An item whose id is not a ranking id leaves `any` false.
  const RankingTable table = Decode({{0x40002110, Item(0, 0, 0, 0, "", 30)}});
  EXPECT_FALSE(table.any);
  EXPECT_EQ(table.courseCount, 0);
}

TEST(RankingTable, StatisticsShowTheirFigureAndDatesTheirTwoDigits) {
  // Statistic 1's stored 285000 shows as 285, while statistic 5's 17 shows unchanged.
  EXPECT_EQ(ShownStatistic(1, 285000), 285u);
  EXPECT_EQ(ShownStatistic(5, 17), 17u);
  char date[16];
  FormatRankDate(Time(2003, 7, 9), date, sizeof date);
  EXPECT_STREQ(date, "03.07.09");
  // Even with every bit set, each field comes out as two digits, giving 8 characters.
  FormatRankDate(0xFFFFFFFF, date, sizeof date);  // every field at its widest
  EXPECT_EQ(std::strlen(date), 8u);
}

}  // namespace
