// The kept replays in the game folder: "Save Replay" keeps the last round
// under its course and date, at most twenty are kept (the oldest goes), and
// a damaged file is neither listed nor removed.
#include <gtest/gtest.h>

#include <string>

#include "game/records/replay/replay_shelf.h"
#include "game/records/safefile/safe_file.h"
#include "platform/ce/text.h"
#include "tests/records/support/records_fixture.h"

namespace {

class ReplayShelf : public RecordsTest {
 protected:
  static void Put(const std::u16string& name, uint8_t month, uint8_t day) {
    ReplayFile f;
    f.courseShort = "Lakeside";
    f.courseLong = "Lakeside Water Club";
    f.date = ReplayDate{2026, month, day, 10, 0};
    f.players = {{"Ann", 0, 3, 40}};
    const std::vector<uint8_t> bytes = EncodeReplay(f);
    // This ASSERT only returns from Put itself; the calling test runs on.
    ASSERT_EQ(WriteFileWhole(ReplayPath(name).c_str(), bytes.data(), static_cast<uint32_t>(bytes.size())), 1);
  }
  static std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const KeptReplay& k : ListKeptReplays()) names.push_back(ce::WideToUtf8(k.name));
    return names;
  }
};

TEST_F(ReplayShelf, KeepingTheLastRoundNamesItByCourseAndDateAndKeepsTheTwentyNewest) {
  // Twenty files fill the shelf, so keeping one more must drop the oldest by date.
  for (uint8_t day = 1; day <= 20; ++day) Put(u"old-" + ce::Utf8ToWide(std::to_string(day)) + u".rpl", 1, day);
  // The junk file starts with the magic but cannot be read, so it is neither counted among the
  // twenty nor deleted.
  const std::vector<uint8_t> junk = {'T', 'L', 'R', 'P', 9, 9, 9, 9, 9, 9, 9, 9, 9};
  ASSERT_EQ(WriteFileWhole(ReplayPath(u"junk.rpl").c_str(), junk.data(), static_cast<uint32_t>(junk.size())), 1);
  Put(kLastRoundName, 12, 13);

  // The kept name is built from the course's short name and the date, with suffix -1; a second
  // keep on the same date takes -2.
  EXPECT_EQ(ce::WideToUtf8(KeepLastRound()), "Lakeside-20261213-1.rpl");
  std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names.front(), "Lakeside-20261213-1.rpl");
  EXPECT_EQ(names.back(), "old-2.rpl");  // old-1, the oldest, went

  EXPECT_EQ(ce::WideToUtf8(KeepLastRound()), "Lakeside-20261213-2.rpl");
  names = Names();
  ASSERT_EQ(names.size(), 20u);
  EXPECT_EQ(names[0], "Lakeside-20261213-2.rpl");
  EXPECT_EQ(names[1], "Lakeside-20261213-1.rpl");
  EXPECT_EQ(names.back(), "old-3.rpl");
  EXPECT_EQ(FileExists(ReplayPath(u"junk.rpl").c_str()), 1);
  // Keeping copies the last round: the source stays, and it is not listed among the twenty.
  EXPECT_EQ(FileExists(ReplayPath(kLastRoundName).c_str()), 1);
}

TEST_F(ReplayShelf, WithoutALastRoundNothingIsKept) {
  // With no last round, keeping returns an empty name and writes nothing.
  EXPECT_TRUE(KeepLastRound().empty());
  EXPECT_TRUE(Names().empty());
}

}  // namespace
