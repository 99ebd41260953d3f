// The ranking screen as a user reaches it: the title's "Rankings" corner,
// the rankings a sync left in the game's section (cut to its 30-byte items,
// as the server sends them), "Select" to the next course, the cross back to
// the title; and on a device that never synced, the plain sentence.
#include <algorithm>
#include <cstring>

#include "game/records/scorelink/round_statistics.h"
#include "game/records/scorelink/score_library.h"
#include "platform/ce/device.h"
#include "tests/screens/e2e/run_screens.h"

namespace {

constexpr uint32_t Time(unsigned year, unsigned month, unsigned day) {
  return ((year - 1990) << 26) | (month << 22) | (day << 17);
}

class RankingRun : public RunScreens {
 protected:
  // Stores items as a sync stores the server's: through the device's own
  // score library, into the game's section of 30-byte items.
  void StoreRankings() {
    ce::SetDeviceRoot(device.string());
    ASSERT_EQ(BindScoreLibrary(), 1);
    TallyoDb db = ScoreLib.openDatabase(u"score", 0, nullptr);
    ASSERT_NE(db, nullptr);
    TallyoSec section = ScoreLib.openSection(db, kGameSectionId, 1, kGameSectionName, kGameItemSize, u"");
    ASSERT_NE(section, nullptr);
    auto store = [&](uint32_t id, uint32_t a, uint32_t b, uint32_t c, uint32_t d, const char* name) {
      uint8_t item[kGameItemSize] = {};
      const uint32_t words[4] = {a, b, c, d};
      std::memcpy(item, words, 16);
      // Cut as the server cuts names to the section's size: unterminated when long.
      std::memcpy(item + 16, name, std::min<size_t>(std::strlen(name), kGameItemSize - 16));
      EXPECT_EQ(ScoreLib.insertItem(section, id, item, 1), 1);
    };
    store(0x60003000, 2, 0, 0, 0, "");
    store(0x60003001, 0, 70, 5, Time(2026, 12, 1), "Course 1");
    store(0x60003002, 1, 0, 0, 0, "Pine Hills");
    const char* names[5] = {"Ann", "Bartholomew Longname", "Cy", "Dee", "Eve"};
    for (uint32_t j = 0; j < 5; ++j) store(0x60001011 + j, j + 1, 70 + j, 5, Time(2026, 11, 20 + j), names[j]);
    store(0x60001010, 3, 72, 5, Time(2026, 12, 3), "Cy");
    store(0x60002121, 1, 285000, 2, Time(2026, 12, 2), "Ann");
    ScoreLib.closeSection(db, section);
    ScoreLib.closeDatabase(db);
    UnbindScoreLibrary();
  }
  // Rows of the ten best (rows 0 and 2 share their background).
  static std::vector<unsigned> Row(const PngImage& image, int row) {
    return Region(image, 4, 74 + 20 * row, 236, 92 + 20 * row);
  }
  const std::string openRankings = Tap(3000, 40, 290);
};

TEST_F(RankingRun, SyncedRankingsAreShownCourseByCourseAndTheCrossGoesBackToTheTitle) {
  StoreRankings();
  const std::vector<std::string> trace =
      Run(openRankings + "at 3500 shot ranking.png\n" + Tap(3600, 200, 40) + "at 4000 shot next.png\n" +
          Tap(4100, 225, 15) + "at 4700 shot title.png\nat 4800 quit\n");
  EXPECT_EQ(Starting(trace, "screen "),
            (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 4 mode 0", "screen 4 -> 0 mode 0"}));
  EXPECT_EQ(Starting(trace, "ranking shown"),
            std::vector<std::string>{"ranking shown: read, 10 items, 2 courses, 8 pages"});
  EXPECT_EQ(Starting(trace, "ranking page"), std::vector<std::string>{"ranking page 1: Pine Hills"});

  const PngImage ranking = Picture("ranking.png");
  const PngImage next = Picture("next.png");
  EXPECT_NE(Row(ranking, 0), Row(ranking, 2));  // Ann and Cy
  EXPECT_EQ(Row(next, 0), Row(next, 2));        // both "Empty"
  EXPECT_NE(Row(ranking, 0), Row(next, 0));
  EXPECT_NE(Picture("title.png").rgb, ranking.rgb);
}

TEST_F(RankingRun, TheRankingsCornerLightsUpWhileTheStylusIsOnIt) {
  // Down on the corner, dragged off and let go: lit while down, opens nothing.
  const std::vector<std::string> trace =
      Run("at 2900 shot before.png\nat 3000 down 40 290\nat 3300 shot held.png\nat 3400 up 120 200\n"
          "at 3700 shot after.png\nat 3800 quit\n");
  EXPECT_EQ(Starting(trace, "screen "), (std::vector<std::string>{"screen 0 -> 0 mode 0"}));
  auto yellow = [&](const char* name) {
    int count = 0;
    for (unsigned pixel : Region(Picture(name), 4, 286, 60, 300))
      count += (pixel >> 16) > 0xC0 && (pixel >> 8 & 0xFF) > 0xC0 && (pixel & 0xFF) < 0x40 ? 1 : 0;
    return count;
  };
  EXPECT_EQ(yellow("before.png"), 0);
  EXPECT_GT(yellow("held.png"), 20);
  EXPECT_EQ(yellow("after.png"), 0);
}

TEST_F(RankingRun, ADeviceThatNeverSyncedSaysSoPlainly) {
  const std::vector<std::string> trace = Run(openRankings + "at 3500 shot none.png\nat 3600 quit\n");
  EXPECT_EQ(Starting(trace, "ranking shown"),
            std::vector<std::string>{"ranking shown: no section, 0 items, 0 courses, 0 pages"});
  // The sentence is dark text in the middle of the light panel.
  const PngImage none = Picture("none.png");
  int dark = 0;
  for (unsigned pixel : Region(none, 20, 135, 220, 180)) dark += pixel < 0x404040 ? 1 : 0;
  EXPECT_GT(dark, 100);
}

}  // namespace
