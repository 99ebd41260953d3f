// Drawing a rank table as the scoreboard's high-score page does: rows 15
// pixels apart from y = 50 (against par) or y = 200 (absolute), stopping at
// the first empty name, values against par as "-2" or "+3".
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/media/font/bitmap_font.h"
#include "game/records/scores/score_list.h"
#include "platform/ce/text.h"

namespace {

class ScoreListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = CreateFont();
    std::ifstream in(std::string(TEEL_BINARY_DIR) + "/data/default13.fnt", std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(LoadFontFromBytes(font_, bytes.data(), bytes.size()), 1);
  }
  void TearDown() override { DestroyFont(font_); }

  // Whether anything was drawn in the rows [top, top + 12) between two columns.
  bool Inked(int top, int left, int right) const {
    for (int y = top; y < top + 12; ++y)
      for (int x = left; x < right; ++x)
        if (screen_[y * 240 + x] != 0) return true;
    return false;
  }
  // The pixels a text would leave, drawn alone at (x, y).
  std::vector<uint16_t> Alone(int x, int y, const char* text) const {
    std::vector<uint16_t> alone(240 * 320, 0);
    DrawString(font_, alone.data(), x, y, 0xFFFF, text);
    return alone;
  }
  bool SameRegion(const std::vector<uint16_t>& other, int top, int left, int right) const {
    for (int y = top; y < top + 12; ++y)
      for (int x = left; x < right; ++x)
        if (screen_[y * 240 + x] != other[y * 240 + x]) return false;
    return true;
  }
  static void Entry(RankEntry* e, const char16_t* name, int32_t value) {
    ce::StrCopyW(e->name, kScoreNameChars, name);
    e->value = value;
  }

  BitmapFont* font_ = nullptr;
  std::vector<uint16_t> screen_ = std::vector<uint16_t>(240 * 320, 0);
};

TEST_F(ScoreListTest, BestRoundsAreDrawnAgainstParAndStopAtTheFirstEmptyName) {
  RankEntry best[kRankEntries] = {};
  Entry(&best[0], u"Ann", 70);
  Entry(&best[1], u"Bob", 75);
  Entry(&best[3], u"Cid", 80);  // after an empty entry: not drawn
  DrawScoreList(font_, screen_.data(), best, 4, 72, 1, 0xFFFF);
  EXPECT_TRUE(SameRegion(Alone(40, 50, "Ann"), 50, 40, 119));
  EXPECT_TRUE(SameRegion(Alone(120, 50, "-2"), 50, 120, 240));
  EXPECT_TRUE(SameRegion(Alone(120, 65, "+3"), 65, 120, 240));
  EXPECT_FALSE(Inked(80, 0, 240));
  EXPECT_FALSE(Inked(95, 0, 240));
}

TEST_F(ScoreListTest, ADamagedParOrValueIsDrawnWithoutOverflowing) {
  RankEntry best[kRankEntries] = {};
  Entry(&best[0], u"Ann", 72);
  Entry(&best[1], u"Bob", INT32_MIN);
  DrawScoreList(font_, screen_.data(), best, 4, 0x80000000u, 1, 0xFFFF);
  EXPECT_TRUE(SameRegion(Alone(120, 50, "+2147483720"), 50, 120, 240));
  EXPECT_TRUE(SameRegion(Alone(120, 65, "0"), 65, 120, 240));
}

TEST_F(ScoreListTest, DrivesAreDrawnAsTheyAreFromY200) {
  RankEntry drives[kRankEntries] = {};
  for (int i = 0; i < kRankEntries; ++i) Entry(&drives[i], u"Ann", 300 - i);
  DrawScoreList(font_, screen_.data(), drives, 4, 0, 0, 0xFFFF);
  EXPECT_TRUE(SameRegion(Alone(120, 200, "300"), 200, 120, 240));
  // Names for up to the count given, values for up to four rows.
  EXPECT_TRUE(Inked(245, 40, 119));
  EXPECT_FALSE(Inked(260, 0, 240));
  EXPECT_FALSE(Inked(50, 0, 240));
}

TEST_F(ScoreListTest, NothingIsDrawnWithoutAFont) {
  RankEntry best[kRankEntries] = {};
  Entry(&best[0], u"Ann", 70);
  DrawScoreList(nullptr, screen_.data(), best, 4, 72, 1, 0xFFFF);
  EXPECT_FALSE(Inked(50, 0, 240));
}

}  // namespace
