// The high-score page's tables: what a damaged score file may hold is not shown.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/media/font/bitmap_font.h"
#include "game/media/picture/pixel.h"
#include "game/records/scores/score_files.h"
#include "game/screens/scoreboard/round_link.h"
#include "game/services/media_hooks.h"

namespace {

// Each test gets the bitmap font from the build's data folder, installed as Media.verdanaFont, and
// empty course and overall tables with a par of 72. TearDown takes all of this away again.
class HighScores : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(std::string(TEEL_BINARY_DIR) + "/data/Verdana.fnt", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    font_ = CreateFont();
    ASSERT_EQ(LoadFontFromBytes(font_, bytes.data(), bytes.size()), 1);
    Media.verdanaFont = font_;
    ScoreFiles.course = {};
    ScoreFiles.overall = {};
    ScoreFiles.course.par = 72;
  }
  void TearDown() override {
    Media.verdanaFont = nullptr;
    DestroyFont(font_);
    ScoreFiles.course = {};
    ScoreFiles.overall = {};
  }
  static void Set(RankEntry* e, const char16_t* name, int32_t value) {
    // No terminator is copied, so the name ends only because the entry was zeroed by the reset
    // before it.
    std::memcpy(e->name, name, std::char_traits<char16_t>::length(name) * 2);
    e->value = value;
  }
  std::vector<uint16_t> Drawn() const {
    // Every pixel starts as 0x1234, so anything the tables draw stands out.
    std::vector<uint16_t> screen(kScreenPixels, 0x1234);
    DrawHighScoreTables(screen.data(), 4, 20);
    return screen;
  }
  BitmapFont* font_ = nullptr;
};

TEST_F(HighScores, EntriesWithoutANameOrWithAnImpossibleScoreAreLeftOut) {
  Set(&ScoreFiles.course.best[0], u"Ann", 70);
  Set(&ScoreFiles.course.best[1], u"Cid", 75);
  Set(&ScoreFiles.overall.drives[0], u"Ann", 251);
  // The reference is drawn with only valid entries, and it must differ from the untouched screen.
  const std::vector<uint16_t> sound = Drawn();
  EXPECT_NE(sound, std::vector<uint16_t>(kScreenPixels, 0x1234));

  ScoreFiles.course = {};
  ScoreFiles.overall = {};
  ScoreFiles.course.par = 72;
  Set(&ScoreFiles.course.best[0], u"Ann", 70);
  // The score of 5000, the empty name and the drive of -3 are all put among valid entries. The
  // picture still matches the reference, so the bad entries draw nothing. Cid, now in slot 3
  // rather than slot 1, is still drawn in the same place, so rows follow the entries shown, not
  // the slots.
  Set(&ScoreFiles.course.best[1], u"Bad", 5000);
  Set(&ScoreFiles.course.best[2], u"", 71);
  Set(&ScoreFiles.course.best[3], u"Cid", 75);
  Set(&ScoreFiles.overall.drives[0], u"Neg", -3);
  Set(&ScoreFiles.overall.drives[1], u"Ann", 251);
  EXPECT_EQ(Drawn(), sound);
}

}  // namespace
