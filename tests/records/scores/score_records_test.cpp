// Score files and the records kept in them: history, best rounds, longest
// drives, the end of a round, the scoreboard order, damaged files and saves
// that fail part way.
#include <cstdlib>
#include <cstring>

#include "game/records/folder/game_folder.h"
#include "game/records/scores/history.h"
#include "game/records/scores/rank_table.h"
#include "game/records/scores/reset_records.h"
#include "game/records/scores/round_records.h"
#include "game/records/stats/player_records.h"
#include "game/records/stats/record_time.h"
#include "platform/ce/clock.h"
#include "tests/records/support/saved_round_fixture.h"

namespace {

// The tests control this clock; SetUp resets it, and the names of set-aside files carry a stamp
// taken from it.
int64_t fakeNow = 1016100000;  // 14 March 2002, 10:00 UTC

// Fixture with a fixed clock, the score file loaders, Ann as the local player and a course
// "meadow" of par 72.
class ScoreRecordsTest : public SavedRoundTest {
 protected:
  void SetUp() override {
    SavedRoundTest::SetUp();
    // One test sets this global to block record writes, so it is cleared here.
    ScoreFiles.recordsBlocked = 0;
    fakeNow = 1016100000;
    // The lambda reads the global, so later changes to fakeNow are seen.
    ce::SetTimeSource([]() -> int64_t { return fakeNow; });
    InstallScoreFileLoaders();
    SetGameString(u"NetworkUser", u"Ann");
    WriteCourse(u"meadow", Pars18());
  }
  void TearDown() override {
    ce::SetTimeSource(nullptr);
    // A budget of -1 lifts the write limit, even when a failing-save test stopped early.
    ce::SetWriteBudget(-1);
    ScoreFileLoaderSlots = {nullptr, nullptr};
    SavedRoundTest::TearDown();
  }
  static std::u16string Name(int i) {
    ce::WCHAR name[16];
    ce::FormatW(name, 16, u"P%d", i);
    return name;
  }
  // Entries with an empty name are unused, so dropped entries vanish from the list.
  static std::vector<int32_t> Values(const RankEntry* table) {
    std::vector<int32_t> v;
    for (int i = 0; i < kRankEntries; ++i)
      if (table[i].name[0] != 0) v.push_back(table[i].value);
    return v;
  }
};

TEST_F(ScoreRecordsTest, A51stNameReplacesTheEntryUsedLongestAgo) {
  LoadCourseScores(u"meadow", 72);
  for (int i = 0; i < 50; ++i) {
    fakeNow += 60;
    // Each name comes a minute after the last, so P0 holds the oldest use.
    AddRoundToHistory(Name(i).c_str(), 80);
  }
  fakeNow += 60;
  AddRoundToHistory(u"P7", 81);  // P0 is now the oldest
  fakeNow += 60;
  // Fifty names are held, so the newcomer takes the slot used longest ago: P0, not the just
  // refreshed P7.
  AddRoundToHistory(u"Newcomer", 90);
  EXPECT_EQ(GetHistory(u"P0"), nullptr);
  uint32_t* kept = GetHistory(u"p7");  // names match ignoring case
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept[1], 81u);
  std::free(kept);
  uint32_t* added = GetHistory(u"NEWCOMER");
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added[0], 90u);
  std::free(added);
}

TEST_F(ScoreRecordsTest, ALocalPlayerWithALongNameKeepsOneEntryAndTheCourseBest) {
  // Names are kept to 15 characters, so the two spellings below meet in one entry.
  SetGameString(u"NetworkUser", u"Maximilian Longname");
  LoadCourseScores(u"meadow", 72);
  CurrentCourse.number = 7;
  AddRoundToHistory(u"Maximilian Longname", 80);
  AddRoundToHistory(u"Maximilian Long", 78);  // the 15 characters a player name keeps
  uint32_t* totals = GetHistory(u"Maximilian Longname");
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals[1], 78u);
  std::free(totals);
  // The shortened name still counts as the local player, so the registry gets the record.
  EXPECT_EQ(RecordBestRound(u"Maximilian Long", 78), 1);
  CourseRecordEntry entry = {};
  EXPECT_EQ(ReadCourseRecord(kBestRoundRecord, 7, &entry), 1);
}

TEST_F(ScoreRecordsTest, AnEleventhTotalDropsTheOldest) {
  LoadCourseScores(u"meadow", 72);
  // Of the eleven totals from 71 to 81, ten are kept, so 71 is dropped.
  for (uint32_t t = 71; t <= 81; ++t) AddRoundToHistory(u"Ann", t);
  uint32_t* totals = GetHistory(u"Ann");
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals[0], 72u);
  EXPECT_EQ(totals[9], 81u);
  std::free(totals);
}

// One insertion case: the order, the values held, the value added, the position InsertRank returns
// (-1 when the value is not entered) and the values afterwards.
struct RankCase {
  RankOrder order;
  std::vector<int32_t> before;
  int32_t value;
  int position;
  std::vector<int32_t> after;
};

TEST_F(ScoreRecordsTest, RankTablesKeepTheirOrder) {
  // In these cases five values fill a table, so a better value pushes out the last one; an equal
  // value goes after its match; 700 and 0 are dropped, which puts 80 at position 2.
  const RankCase cases[] = {
      {kLowerFirst, {72, 75, 80}, 74, 1, {72, 74, 75, 80}},
      {kLowerFirst, {72, 74, 75, 80, 90}, 73, 1, {72, 73, 74, 75, 80}},
      {kLowerFirst, {72, 74, 75, 80, 90}, 95, -1, {72, 74, 75, 80, 90}},
      {kLowerFirst, {72, 74, 75, 80, 90}, 85, 4, {72, 74, 75, 80, 85}},
      {kLowerFirst, {72}, 72, 1, {72, 72}},
      {kLowerFirst, {72, 700, 0, 75}, 80, 2, {72, 75, 80}},  // out-of-range values are dropped
      {kHigherFirst, {300, 250}, 280, 1, {300, 280, 250}},
      {kHigherFirst, {}, 150, 0, {150}},
  };
  for (const RankCase& c : cases) {
    // Only the given values get a name, so the other slots stay empty.
    RankEntry table[kRankEntries] = {};
    for (size_t i = 0; i < c.before.size(); ++i) {
      ce::StrCopyW(table[i].name, kScoreNameChars, u"X");
      table[i].value = c.before[i];
    }
    EXPECT_EQ(InsertRank(table, c.order, u"New", c.value), c.position) << c.value;
    EXPECT_EQ(Values(table), c.after) << c.value;
  }
}

TEST_F(ScoreRecordsTest, ABestRoundOfTheLocalPlayerAlsoGoesToTheRegistry) {
  LoadCourseScores(u"meadow", 72);
  CurrentCourse.number = 7;
  // Bob is not the local player, so the file's table takes 80 but the registry gets nothing.
  EXPECT_EQ(RecordBestRound(u"Bob", 80), 1);
  CourseRecordEntry entry = {};
  EXPECT_EQ(ReadCourseRecord(kBestRoundRecord, 7, &entry), 0);
  EXPECT_EQ(RecordBestRound(u"Ann", 75), 1);
  ASSERT_EQ(ReadCourseRecord(kBestRoundRecord, 7, &entry), 1);
  EXPECT_EQ(entry.value, 75);
  // The date is the packed current minute from the fixed clock.
  EXPECT_EQ(entry.date, CurrentPackedDate());
  RecordBestRound(u"Ann", 78);  // worse: the registry keeps 75
  ReadCourseRecord(kBestRoundRecord, 7, &entry);
  EXPECT_EQ(entry.value, 75);
  // While records are blocked, 70 is refused and the table below stays 75, 78, 80.
  ScoreFiles.recordsBlocked = 1;
  EXPECT_EQ(RecordBestRound(u"Ann", 70), 0);
  EXPECT_EQ(Values(ScoreFiles.course.best), (std::vector<int32_t>{75, 78, 80}));
}

TEST_F(ScoreRecordsTest, DrivesOutside100To500AreNotRecordedAnywhere) {
  CurrentCourse.number = 7;
  // 99 and 501 fall just outside the range, and 0 is refused too; none of them creates the overall
  // file or a registry record.
  for (uint32_t distance : {99u, 501u, 0u}) {
    EXPECT_EQ(RecordLongestDrive(u"Ann", distance), 0) << distance;
    EXPECT_FALSE(HostExists("Vareded/golfscore.sco")) << distance;
    CourseRecordEntry entry;
    EXPECT_EQ(ReadCourseRecord(kLongestDriveRecord, 7, &entry), 0) << distance;
  }
  EXPECT_EQ(RecordLongestDrive(u"Ann", 100), 1);
  EXPECT_EQ(RecordLongestDrive(u"Bob", 500), 1);
  EXPECT_EQ(RecordLongestDrive(u"Ann", 250), 0);  // entered, but not the longest
  const std::vector<uint8_t> file = ReadHost("Vareded/golfscore.sco");
  OverallScoreFile saved;
  ASSERT_EQ(ParseOverallScoreFile(file.data(), file.size(), &saved, nullptr), 1);
  EXPECT_EQ(Values(saved.drives), (std::vector<int32_t>{500, 250, 100}));
  CourseRecordEntry entry;
  ASSERT_EQ(ReadCourseRecord(kLongestDriveRecord, 7, &entry), 1);
  // The registry keeps the local player's longest drive, 250, even though Bob's 500 leads the
  // table.
  EXPECT_EQ(entry.value, 250);
}

TEST_F(ScoreRecordsTest, AFullRoundGoesToHistoryAndBestRoundsOfHumansOnly) {
  // Computer1 has 1 as its second member and is left out of both records; 18 holes of 4 make Ann's
  // 72.
  StartRound(u"meadow", {{u"Ann", 0}, {u"Computer1", 1}}, 18, 4);
  CommitRound();
  const std::vector<uint8_t> file = ReadHost("Vareded/meadow.sco");
  CourseScoreFile saved;
  ASSERT_EQ(ParseCourseScoreFile(file.data(), file.size(), &saved, nullptr), 1);
  EXPECT_EQ(saved.par, 72u);
  EXPECT_EQ(Values(saved.best), (std::vector<int32_t>{72}));
  EXPECT_EQ(std::u16string(saved.best[0].name), u"Ann");
  uint32_t* totals = GetHistory(u"Ann");
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals[0], 72u);
  std::free(totals);
  EXPECT_EQ(GetHistory(u"Computer1"), nullptr);
}

TEST_F(ScoreRecordsTest, AFinishedRoundOnANineHoleCourseCounts) {
  WriteCourse(u"lake", {4, 3, 5, 4, 3, 4, 4, 4, 5});
  // Eight of nine holes played is an unfinished round, so nothing is recorded.
  StartRound(u"lake", {{u"Ann", 0}}, 8, 4);
  CommitRound();
  EXPECT_EQ(GetHistory(u"Ann"), nullptr);
  // The ninth hole gives nine holes of 4, a total of 36, which enters both the history and the
  // best table.
  SetHoleScore(8, u"Ann", 4);
  CommitRound();
  uint32_t* totals = GetHistory(u"Ann");
  ASSERT_NE(totals, nullptr);
  EXPECT_EQ(totals[0], 36u);
  std::free(totals);
  EXPECT_EQ(Values(ScoreFiles.course.best), std::vector<int32_t>{36});
}

TEST_F(ScoreRecordsTest, ARoundWhereOnePlayerStoppedAfter17HolesAddsNothing) {
  StartRound(u"meadow", {{u"Ann", 0}, {u"Bob", 0}}, 18, 4);
  // A 0 on the last hole leaves Bob unfinished, so not even Ann's round is recorded.
  SetHoleScore(17, u"Bob", 0);
  CommitRound();
  EXPECT_EQ(GetHistory(u"Ann"), nullptr);
  EXPECT_EQ(Values(ScoreFiles.course.best), std::vector<int32_t>{});
}

TEST_F(ScoreRecordsTest, ADamagedCourseFileIsKeptUntilARealResultSetsItAside) {
  // The four cases are an empty file, the magic cut short, the right size with foreign bytes, and
  // a file longer than a score file.
  const std::vector<std::vector<uint8_t>> damaged = {
      {},
      {0x22, 0x01, 0x01, 0x20, 72, 0, 0, 0},  // our magic, cut short
      std::vector<uint8_t>(3988, 0x5A),       // right size, foreign
      std::vector<uint8_t>(5000, 0),          // too long
  };
  for (const std::vector<uint8_t>& bytes : damaged) {
    WriteFile(u"\\Vareded\\meadow.sco", bytes);
    // Loading the identity also loads the score file; a damaged one gives an empty table with the
    // magic and par 72, and stays on disk.
    ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\meadow.crs"), 1);
    EXPECT_EQ(ScoreFiles.course.magic, kScoreMagic);
    EXPECT_EQ(ScoreFiles.course.par, 72u);
    EXPECT_EQ(Values(ScoreFiles.course.best), std::vector<int32_t>{});
    EXPECT_EQ(ReadHost("Vareded/meadow.sco"), bytes);  // not overwritten by loading
  }
  StartRound(u"meadow", {{u"Ann", 0}}, 17, 5);  // an unfinished round is no result
  CommitRound();
  // The unfinished round writes nothing, so the last damaged bytes remain.
  EXPECT_EQ(ReadHost("Vareded/meadow.sco"), damaged.back());
  // Scoring the last hole finishes the round, and a valid file replaces the damaged one.
  SetHoleScore(17, u"Ann", 5);
  CommitRound();
  const std::vector<uint8_t> file = ReadHost("Vareded/meadow.sco");
  EXPECT_EQ(ParseCourseScoreFile(file.data(), file.size(), nullptr, nullptr), 1);
  // The damaged bytes are kept beside it, under the time they were replaced.
  EXPECT_EQ(ReadHost("Vareded/meadow.sco.damaged-20020314-100000"), damaged.back());
}

TEST_F(ScoreRecordsTest, ACourseScoreSaveFailingAtAnyByteKeepsTheOldFile) {
  StartRound(u"meadow", {{u"Ann", 0}}, 18, 4);
  CommitRound();
  const std::vector<uint8_t> before = ReadHost("Vareded/meadow.sco");
  // Bob's round gives each save below new contents to write.
  AddRoundToHistory(u"Bob", 90);
  // Writes stop after 0, 97, 194 and so on bytes, up to the old size; each save must fail and
  // leave the old file intact, so a cut-off save never leaves a partial file.
  for (int64_t budget = 0; budget <= int64_t(before.size()); budget += 97) {
    ce::SetWriteBudget(budget);
    ASSERT_EQ(SaveCourseScores(), 0) << budget;
    ce::SetWriteBudget(-1);
    ASSERT_EQ(ReadHost("Vareded/meadow.sco"), before) << budget;
  }
  ce::SetWriteBudget(int64_t(before.size()));  // every byte written, the move refused
  EXPECT_EQ(SaveCourseScores(), 0);
  ce::SetWriteBudget(-1);
  EXPECT_EQ(ReadHost("Vareded/meadow.sco"), before);
  EXPECT_EQ(SaveCourseScores(), 1);
}

TEST_F(ScoreRecordsTest, ADamagedOverallFileIsSetAsideAndStartedAfreshAndNoOtherRecordIsTouched) {
  StartRound(u"meadow", {{u"Ann", 0}}, 18, 4);
  CommitRound();  // a course file and Ann's best round in "UDHS"
  const std::vector<uint8_t> course = ReadHost("Vareded/meadow.sco");
  ASSERT_FALSE(course.empty());
  // A valid 184-byte overall file holding the magic and Ann's drive of 250.
  OverallScoreFile whole = {kScoreMagic, {{u"Ann", 250}}};
  std::vector<uint8_t> good(184);
  std::memcpy(good.data(), &whole, 184);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases = {{"cut short", {0x22, 0x01, 0x01, 0x20, 1, 2}},
                             {"foreign", std::vector<uint8_t>(184, 1)},
                             {"one bit of the magic flipped", good},
                             {"a name without its end", good}};
  cases[2].bytes[0] ^= 0x04;
  // The 16 characters of the first name after the 4-byte magic become 'A', which leaves the name
  // without a terminator.
  for (size_t i = 4; i < 4 + 32; i += 2) cases[3].bytes[i] = 'A';
  for (size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    WriteFile(u"\\Vareded\\golfscore.sco", c.bytes);
    // Cleared so the checks see what the loader set, not the last iteration's table.
    ScoreFiles.overall = {};
    // Each damaged file still loads, to an empty table, and is moved aside.
    EXPECT_EQ(LoadOverallScores(), 1) << c.what;
    EXPECT_EQ(ScoreFiles.overall.magic, kScoreMagic) << c.what;
    EXPECT_EQ(Values(ScoreFiles.overall.drives), std::vector<int32_t>{}) << c.what;
    EXPECT_FALSE(HostExists("Vareded/golfscore.sco")) << c.what;
    // All cases share one clock second, so the later aside names add -2, -3 and -4 to the stamp.
    const std::string aside = "Vareded/golfscore.sco.damaged-20020314-100000" + (n ? "-" + std::to_string(n + 1) : "");
    EXPECT_EQ(ReadHost(aside), c.bytes) << c.what;
    // The course file, the player name and the best-round value in the registry are left alone.
    EXPECT_EQ(ReadHost("Vareded/meadow.sco"), course) << c.what;
    EXPECT_EQ(ReadGameString(u"NetworkUser"), u"Ann") << c.what;
    void* best = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDHS", nullptr, nullptr);
    EXPECT_NE(best, nullptr) << c.what;
    std::free(best);
  }
  // The fresh table takes the next drive and is written whole.
  EXPECT_EQ(RecordLongestDrive(u"Ann", 240), 1);
  // After the fresh start, a new drive writes a whole valid file.
  const std::vector<uint8_t> fresh = ReadHost("Vareded/golfscore.sco");
  EXPECT_EQ(ParseOverallScoreFile(fresh.data(), fresh.size(), nullptr, nullptr), 1);
}

TEST_F(ScoreRecordsTest, RecordsAreResetAtStartUnlessVerIs101) {
  WriteFile(u"\\Vareded\\meadow.sco", {1});
  WriteFile(u"\\Vareded\\old.gam", {1});
  const uint32_t version = 101;
  // With VER at 101, the reset keeps the files.
  ASSERT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"VER", ce::REG_DWORD, &version, 4), 1);
  ResetRecordsUnlessCurrent();
  EXPECT_TRUE(HostExists("Vareded/meadow.sco"));
  const uint32_t older = 100;
  ASSERT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"VER", ce::REG_DWORD, &older, 4), 1);
  // With VER at 100, the reset deletes the score and saved-game files and clears NetworkUser, but
  // keeps the course files.
  ResetRecordsUnlessCurrent();
  EXPECT_FALSE(HostExists("Vareded/meadow.sco"));
  EXPECT_FALSE(HostExists("Vareded/old.gam"));
  EXPECT_TRUE(HostExists("Vareded/meadow.crs"));
  EXPECT_EQ(ReadGameString(u"NetworkUser"), u"");
}

TEST_F(ScoreRecordsTest, PlayersRankByTheHolesAllOfThemPlayed) {
  // Three players each have three holes of 4; Cid has 1 as its second member and is still ranked.
  StartRound(u"meadow", {{u"Ann", 0}, {u"Bob", 0}, {u"Cid", 1}}, 3, 4);
  SetHoleScore(3, u"Ann", 9);  // Ann is a hole ahead: that hole does not count yet
  SetHoleScore(0, u"Bob", 3);
  SetHoleScore(0, u"Cid", 6);
  RankRow rows[3];
  // Only the holes that all players have finished count, so Bob has 3 + 4 + 4 = 11, Ann 12 and Cid
  // 6 + 4 + 4 = 14; the result is 0 while players stand at different holes.
  EXPECT_EQ(RankPlayers(3, rows), 0);
  EXPECT_EQ(rows[0].player, 1u);
  EXPECT_EQ(rows[0].compareTotal, 11u);
  EXPECT_EQ(rows[1].player, 0u);
  EXPECT_EQ(rows[1].compareTotal, 12u);
  // Ann's full total includes her fourth hole: 12 + 9 = 21.
  EXPECT_EQ(rows[1].fullTotal, 21u);
  EXPECT_EQ(rows[2].player, 2u);
  SetHoleScore(3, u"Bob", 4);
  SetHoleScore(3, u"Cid", 4);
  EXPECT_EQ(RankPlayers(3, rows), 1);
}

TEST_F(ScoreRecordsTest, StatisticsBelongToTheLocalPlayerOnly) {
  uint8_t block[64];
  for (int i = 0; i < 64; ++i) block[i] = uint8_t(i);
  // Bob is not the local player, so his block is not stored.
  WriteStatistics(u"Bob", block, 64);
  uint32_t size = 0;
  EXPECT_EQ(ReadStatistics(u"Ann", &size), nullptr);
  WriteStatistics(u"Ann", block, 64);
  // Reading for another name gives null even when a block is stored.
  EXPECT_EQ(ReadStatistics(u"Bob", &size), nullptr);
  uint8_t* read = ReadStatistics(u"Ann", &size);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(size, 64u);
  EXPECT_EQ(std::memcmp(read, block, 64), 0);
  std::free(read);
  ce::DWORD type = 0;
  // Writing the block also stamps the packed current date as a DWORD.
  void* stamp = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDSTUT", &type, nullptr);
  ASSERT_NE(stamp, nullptr);
  EXPECT_EQ(type, ce::REG_DWORD);
  EXPECT_EQ(*static_cast<uint32_t*>(stamp), CurrentPackedDate());
  std::free(stamp);
}

TEST_F(ScoreRecordsTest, TimeStampsFollowTheirFormulas) {
  ce::SYSTEMTIME t = {};
  t.wYear = 2002;
  t.wMonth = 3;
  t.wDay = 14;
  t.wHour = 13;
  t.wMinute = 5;
  // The unsigned literals make the arithmetic 32-bit unsigned, so the product wraps.
  EXPECT_EQ(MinuteStamp(t), uint32_t(((((2002u * 365 + 3 * 31 + 14) * 24 + 13) * 60 + 5 + 27797824u) * 60u)));
  const uint32_t packed = PackDate(t);
  // The minute is in bits 0 to 5, the hour from bit 6, the day from bit 11, the month from bit 16
  // and the year from bit 20.
  EXPECT_EQ(packed, 5u | 13u << 6 | 14u << 11 | 3u << 16 | 2002u << 20);
  const ce::SYSTEMTIME back = UnpackDate(packed);
  EXPECT_EQ(back.wYear, 2002);
  EXPECT_EQ(back.wMonth, 3);
  EXPECT_EQ(back.wDay, 14);
  EXPECT_EQ(back.wHour, 13);
  EXPECT_EQ(back.wMinute, 5);
}

}  // namespace
