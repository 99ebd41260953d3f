// The ranking items read through the device's own score library: sections
// of any item size are read whole into buffers of that size, and a device
// whose section was never made says so without making it.
#include <gtest/gtest.h>

#include <cstring>

#include "game/records/scorelink/round_statistics.h"
#include "game/records/scorelink/score_library.h"
#include "game/screens/ranking/ranking_source.h"
#include "platform/ce/device.h"
#include "tests/platform/support/game_run_fixture.h"

namespace {

class RankingSource : public GameRunTest {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    ce::SetDeviceRoot(device.string());
    ASSERT_EQ(BindScoreLibrary(), 1);
  }
  void TearDown() override {
    UnbindScoreLibrary();
    GameRunTest::TearDown();
  }
  // The game's section made with `size`-byte items; the course list says
  // one course and its best place is Ann's, with as much as fits.
  static void MakeSection(uint16_t size) {
    TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
    ASSERT_NE(db, nullptr);
    TallyoSec section = ScoreLib.openSection(db, kGameSectionId, 1, kGameSectionName, size, u"");
    ASSERT_NE(section, nullptr);
    std::vector<uint8_t> list(size, 0);
    std::vector<uint8_t> best(size, 0);
    const uint8_t full[24] = {1, 0, 0, 0, 70, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 'A', 'n', 'n'};
    list[0] = 1;
    std::memcpy(best.data(), full, std::min<size_t>(size, sizeof full));
    EXPECT_EQ(ScoreLib.insertItem(section, kCourseListItem, list.data(), 1), 1);
    EXPECT_EQ(ScoreLib.insertItem(section, kCourseOwnItem + 1, best.data(), 1), 1);
    ScoreLib.closeSection(db, section);
    ScoreLib.closeDatabase(db);
  }
};

TEST_F(RankingSource, ItemsOfAnySectionSizeAreReadWhole) {
  const struct {
    uint16_t size;
    bool shown;
  } cases[] = {{4, false}, {30, true}, {48, true}, {1000, true}};
  for (const auto& c : cases) {
    TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
    ASSERT_NE(db, nullptr);
    ScoreLib.closeDatabase(db);
    MakeSection(c.size);
    RankingItems items;
    ASSERT_EQ(ReadRankingItems(&items), RankingRead::kRead) << c.size;
    ASSERT_EQ(items.size(), 2u) << c.size;
    EXPECT_EQ(items[kCourseListItem].size(), c.size);
    static RankingTable table;
    DecodeRankings(items, &table);
    EXPECT_EQ(table.courseCount, 1) << c.size;
    EXPECT_EQ(table.courses[0].best[0].present, c.shown) << c.size;
    if (c.shown) {
      EXPECT_STREQ(table.courses[0].best[0].name, "Ann") << c.size;
    }
    // The next case starts from a fresh database.
    std::filesystem::remove_all(device / "fs" / "Program Files" / "Tallyo" / "score.udb");
  }
}

TEST_F(RankingSource, ADatabaseWithoutTheGamesSectionIsNotGivenOne) {
  RankingItems items;
  EXPECT_EQ(ReadRankingItems(&items), RankingRead::kNoSection);
  EXPECT_TRUE(items.empty());
  uint16_t size = 0;
  TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
  ASSERT_NE(db, nullptr);
  ScoreLib.getSectionInfo(db, kGameSectionId, &size, nullptr, nullptr);
  ScoreLib.closeDatabase(db);
  EXPECT_EQ(size, 0u);
}

TEST_F(RankingSource, WithoutTheLibraryNothingIsRead) {
  UnbindScoreLibrary();
  RankingItems items;
  EXPECT_EQ(ReadRankingItems(&items), RankingRead::kNoLibrary);
}

}  // namespace
