// Saved games: the round trip of a round in progress, the stored layout,
// damaged and foreign files, a removed course, and saves that fail or are
// killed part way without losing the previous saved game.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "game/records/resume/resume_description.h"
#include "platform/ce/clock.h"
#include "tests/records/support/saved_round_fixture.h"

namespace {

class SavedGameTest : public SavedRoundTest {
 protected:
  // The write budget of -1 and the null time source restore unlimited writes and the normal clock,
  // so later tests are unaffected.
  void TearDown() override {
    ce::SetWriteBudget(-1);
    ce::SetTimeSource(nullptr);
    SavedRoundTest::TearDown();
  }
  // Reads 4 bytes at `at` in the host's byte order, the same order Put32 writes.
  static uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    uint32_t v = 0;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  }
  static void Put32(std::vector<uint8_t>* b, size_t at, uint32_t v) { std::memcpy(b->data() + at, &v, 4); }
};

TEST_F(SavedGameTest, ARoundSavedAndLoadedContinuesWithTheSameState) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}, {u"Computer1", 1}}, 4);
  // Index 4 is hole 5.
  SetHoleScore(4, u"Ann", 6);  // Ann has holed out on hole 5, the computer not yet
  const SavedRound saved = RoundState(2, 5);
  ASSERT_EQ(SaveGame(0, saved), 1);
  EXPECT_EQ(SavedSlotFlags[0], 1);
  const RoundPlayers table = CurrentRoundPlayers;

  // A new run: nothing of the round is left in memory.
  CurrentRoundPlayers = {};
  // With CurrentCourse cleared, LoadGame must reload the course from meadow.crs: Pars18 sums to
  // 72.
  CurrentCourse = {};
  SavedRound loaded = {};
  ASSERT_EQ(LoadGame(0, &loaded), 1);
  // The tables are compared byte for byte, padding included.
  EXPECT_EQ(std::memcmp(&CurrentRoundPlayers, &table, sizeof table), 0);
  EXPECT_EQ(std::memcmp(&loaded, &saved, sizeof saved), 0);
  EXPECT_EQ(std::u16string(CurrentCourse.shortName), u"meadow");
  EXPECT_EQ(CurrentCourse.par, 72u);
  EXPECT_EQ(std::u16string(GetRoundPlayerName(1)), u"Computer1");
  EXPECT_EQ(GetRoundPlayerKind(1), 1u);
  EXPECT_EQ(GetRoundPlayerProfile(1), &kPlayerProfiles[2]);
  uint32_t scores[18];
  ASSERT_EQ(GetPlayerScores(u"Ann", scores), 1);
  EXPECT_EQ(scores[4], 6u);
  EXPECT_EQ(scores[5], 0u);
}

TEST_F(SavedGameTest, TheFileHasTheFixedPartPicturesRoundHeaderAndPlayerRecords) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 4);
  // 14 March 2002, 10:00 UTC.
  ce::SetTimeSource([]() -> int64_t { return 1016100000; });
  ASSERT_EQ(SaveGame(0, RoundState(1, 5)), 1);
  const std::vector<uint8_t> b = ReadHost("Vareded/resume1.inf");
  // The layout is a 980-byte fixed part, a 96-byte picture, a 40-byte mask, a 20-byte round header
  // and one 56-byte record per player.
  ASSERT_EQ(b.size(), 980u + 96 + 40 + 20 + 56);
  EXPECT_EQ(U32(b, 0), 0x20000428u);
  // The picture and mask sizes sit in the last two words of the fixed part.
  EXPECT_EQ(U32(b, 972), 96u);
  EXPECT_EQ(U32(b, 976), 40u);
  EXPECT_EQ(b[980], 0xAB);
  EXPECT_EQ(b[980 + 96], 0xCD);
  // The round header starts at 980 + 96 + 40 = 1116 with 2001. Then come the player count at 1120
  // and the current hole at 1132.
  EXPECT_EQ(U32(b, 1116), 2001u);
  EXPECT_EQ(U32(b, 1120), 1u);
  EXPECT_EQ(U32(b, 1132), 5u);
  // Bytes 356 to 451 are written as zeros.
  for (size_t i = 356; i < 452; ++i) ASSERT_EQ(b[i], 0) << i;
  ResumeContents c;
  ASSERT_EQ(ParseResumeFile(b.data(), b.size(), &c), kResumeOk);
  const std::u16string description = c.fixed.description;
  // The date before the first space comes from the fixed time source, so only the part after it is
  // checked.
  EXPECT_EQ(description.substr(description.find(u' ')), u" Hole 5/Par 4");
  EXPECT_EQ(std::u16string(c.fixed.firstPlayer), u"Ann");
  EXPECT_EQ(std::u16string(c.fixed.longName), u"meadow Links");
}

TEST_F(SavedGameTest, TheRoundsExtraBlockFollowsThePlayerRecordsAndACutOneIsLeftOut) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 0);
  SetHoleScore(2, u"Ann", 6);  // a practice hole, the third of the course
  SavedRound round = RoundState(1, 3);
  round.hasExtra = true;
  round.extra.version = kRoundExtraVersion;
  round.extra.practice = 1;
  round.extra.holeListCount = 2;
  round.extra.holeList[0] = 3;
  round.extra.holeList[1] = 7;
  round.extra.scoringMode = 1;
  round.extra.players[0].strokes = 2;
  round.extra.players[0].ball[2] = -120.5f;
  ASSERT_EQ(SaveGame(0, round), 1);
  std::vector<uint8_t> b = ReadHost("Vareded/resume1.inf");
  const size_t records = 980 + 96 + 40 + 20 + 56;
  // After the records comes a 4-byte tag and a 4-byte length, then the 460-byte block.
  ASSERT_EQ(b.size(), records + 8 + 460);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b.data() + records), 4), "RTX1");
  EXPECT_EQ(U32(b, records + 4), 460u);
  ResumeContents c;
  ASSERT_EQ(ParseResumeFile(b.data(), b.size(), &c), kResumeOk);
  const std::u16string description = c.fixed.description;
  EXPECT_EQ(description.substr(description.find(u' ')), u" Hole 3/Par 3");  // the hole the round goes on with

  SavedRound loaded = {};
  ASSERT_EQ(LoadGame(0, &loaded), 1);
  ASSERT_TRUE(loaded.hasExtra);
  EXPECT_EQ(std::memcmp(&loaded.extra, &round.extra, sizeof round.extra), 0);

  // A reader that knows only the records stops before the block; a block
  // cut short is no block, the rest still a saved game.
  b.pop_back();
  ASSERT_EQ(ParseResumeFile(b.data(), b.size(), &c), kResumeOk);
  EXPECT_FALSE(c.hasExtra);
}

TEST_F(SavedGameTest, TheDescriptionNamesTheDateTheNextHoleAndItsPar) {
  ce::SYSTEMTIME date = {};
  date.wYear = 2002;
  date.wMonth = 3;
  date.wDay = 14;
  ce::WCHAR text[64];
  // Month abbreviation and day are joined without a space, then the year, the hole and its par
  // follow.
  FormatResumeDescription(text, 64, date, 5, 4);
  EXPECT_EQ(std::u16string(text), u"Mar14,2002 Hole 5/Par 4");
}

TEST_F(SavedGameTest, ACourseWithoutAMaskSavesNoPicturesAndTheHeaderAt980) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 2);
  // With a zero mask size, neither picture is written. Both size words are 0, and the round header
  // moves up to offset 980.
  CurrentCourse.emblemMaskBytes = 0;  // as a course file without "LOGM" leaves it
  ASSERT_EQ(SaveGame(0, RoundState(1, 3)), 1);
  const std::vector<uint8_t> b = ReadHost("Vareded/resume1.inf");
  ASSERT_EQ(b.size(), 980u + 20 + 56);
  EXPECT_EQ(U32(b, 972), 0u);
  EXPECT_EQ(U32(b, 976), 0u);
  EXPECT_EQ(U32(b, 980), 2001u);
}

TEST_F(SavedGameTest, SavingAfterTheFirstPlayerFinishedHole18DoesNothing) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 18);
  // Nothing is written and the slot flag stays 0.
  EXPECT_EQ(SaveGame(0, RoundState(1, 18)), 0);
  EXPECT_FALSE(HostExists("Vareded/resume1.inf"));
  EXPECT_EQ(SavedSlotFlags[0], 0);
}

TEST_F(SavedGameTest, ARoundWithThePlayOfTheHoleIsOverOnlyWhenEveryoneFinishedTheLastHole) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}, {u"Bob", 0}}, 17);
  SetHoleScore(17, u"Ann", 4);  // Ann has holed out on 18, Bob still plays it
  SavedRound round = RoundState(2, 18);
  round.hasExtra = true;
  round.extra.players[0].flags = kSavedHoledOut;
  // Only Ann has holed out on 18, so the round is not over and the save succeeds.
  EXPECT_EQ(SaveGame(0, round), 1);
  round.extra.players[1].flags = kSavedHoledOut;
  // Once both have holed out on the last hole, saving returns 0.
  EXPECT_EQ(SaveGame(1, round), 0);
  // A practice list is over after its last hole only.
  round.extra.practice = 1;
  round.extra.holeListCount = 2;
  // With practice set and a two-entry hole list, the same state saves again.
  EXPECT_EQ(SaveGame(1, round), 1);
}

TEST_F(SavedGameTest, SavingAfterTheLastHoleOfANineHoleCourseDoesNothing) {
  WriteCourse(u"lake", {4, 3, 5, 4, 3, 4, 4, 4, 5});
  StartRound(u"lake", {{u"Ann", 0}}, 8);
  // The score for index 8 (hole 9) is not set yet, so this save succeeds.
  EXPECT_EQ(SaveGame(0, RoundState(1, 9)), 1);
  SetHoleScore(8, u"Ann", 4);
  // Once the last hole of nine has a score, the round is over. Slot 1 maps to resume2.inf, which
  // is not created.
  EXPECT_EQ(SaveGame(1, RoundState(1, 9)), 0);
  EXPECT_FALSE(HostExists("Vareded/resume2.inf"));
}

TEST_F(SavedGameTest, TheFourSlotsAreListedWithoutLoadingTheCourse) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}}, 2);
  ASSERT_EQ(SaveGame(1, RoundState(1, 3)), 1);
  ASSERT_EQ(SaveGame(3, RoundState(1, 3)), 1);
  // Slots run from 0 to 3, so slot 4 is refused.
  EXPECT_EQ(SaveGame(4, RoundState(1, 3)), 0);
  // Writing 3 bytes over slot 0's file means the listing reports it absent.
  WriteFile(u"\\Vareded\\resume1.inf", {1, 2, 3});
  SavedGameInfo list[kSaveSlots];
  // Only slots 1 and 3 count.
  EXPECT_EQ(ListSavedGames(list), 2);
  EXPECT_EQ(list[0].present, 0);
  EXPECT_EQ(list[1].present, 1);
  EXPECT_EQ(list[2].present, 0);
  EXPECT_EQ(std::u16string(list[3].longName), u"meadow Links");
  EXPECT_EQ(std::u16string(list[3].firstPlayer), u"Ann");
  EXPECT_EQ(list[3].currentHole, 3u);
  EXPECT_EQ(SavedGameExists(1), 1);
  EXPECT_EQ(SavedGameExists(0), 0);
}

// A good file damaged in one way, and what the check says of it.
struct Damage {
  // The case's name, printed with a failing check.
  const char* what;
  // Changes a copy of the good file in place.
  void (*apply)(std::vector<uint8_t>*);
  // The result ParseResumeFile must give for the changed file.
  ResumeCheck check;
};

TEST_F(SavedGameTest, DamagedOrForeignFilesLoadAsNothing) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}, {u"Bob", 0}}, 3);
  ASSERT_EQ(SaveGame(0, RoundState(2, 4)), 1);
  const std::vector<uint8_t> good = ReadHost("Vareded/resume1.inf");
  // This is the offset of the round header, 1116. It is static constexpr so the capture-free
  // lambdas can use it.
  static constexpr size_t header = 980 + 96 + 40;
  const Damage cases[] = {
      {"wrong magic", [](std::vector<uint8_t>* b) { (*b)[0] ^= 1; }, kResumeBadMagic},
      {"empty", [](std::vector<uint8_t>* b) { b->clear(); }, kResumeShort},
      {"cut in the fixed part", [](std::vector<uint8_t>* b) { b->resize(979); }, kResumeShort},
      {"picture past the end", [](std::vector<uint8_t>* b) { Put32(b, 972, 5000); }, kResumeBadPictures},
      {"pictures that wrap", [](std::vector<uint8_t>* b) { Put32(b, 976, 0xFFFFFFF0u); }, kResumeBadPictures},
      {"mask past the end", [](std::vector<uint8_t>* b) { Put32(b, 976, 2000); }, kResumeBadPictures},
      {"no round header", [](std::vector<uint8_t>* b) { b->resize(header + 10); }, kResumeNoHeader},
      {"another version", [](std::vector<uint8_t>* b) { Put32(b, header, 2000); }, kResumeBadVersion},
      {"five players", [](std::vector<uint8_t>* b) { Put32(b, header + 4, 5); }, kResumeBadPlayers},
      {"no players", [](std::vector<uint8_t>* b) { Put32(b, header + 4, 0); }, kResumeBadPlayers},
      {"players past the end", [](std::vector<uint8_t>* b) { Put32(b, header + 4, 4); }, kResumeShortPlayers},
      {"cut in a player record", [](std::vector<uint8_t>* b) { b->pop_back(); }, kResumeShortPlayers},
      {"unterminated short name", [](std::vector<uint8_t>* b) { std::memset(b->data() + 132, 'x', 64); },
       kResumeBadTable},
      {"unterminated player name", [](std::vector<uint8_t>* b) { std::memset(b->data() + 452 + 88, 'x', 32); },
       kResumeBadTable},
  };
  // Each damaged file is checked twice: ParseResumeFile on the bytes, and LoadGame on the slot,
  // which must fail and leave the player table empty.
  for (const Damage& d : cases) {
    std::vector<uint8_t> bad = good;
    d.apply(&bad);
    ResumeContents c;
    EXPECT_EQ(ParseResumeFile(bad.data(), bad.size(), &c), d.check) << d.what;
    WriteFile(u"\\Vareded\\resume1.inf", bad);
    CurrentRoundPlayers = {};
    SavedRound round = {};
    EXPECT_EQ(LoadGame(0, &round), 0) << d.what;
    EXPECT_EQ(SavedGameExists(0), 0) << d.what;
    EXPECT_EQ(GetRoundPlayerName(0), nullptr) << d.what;
  }
}

TEST_F(SavedGameTest, ASavedGameWhoseCourseWasRemovedLoadsAsNothing) {
  WriteCourse(u"meadow", Pars18());
  WriteCourse(u"lake", {3, 4, 5});
  StartRound(u"meadow", {{u"Ann", 0}}, 3);
  ASSERT_EQ(SaveGame(0, RoundState(1, 4)), 1);
  ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\lake.crs"), 1);
  ASSERT_TRUE(ce::DeleteFileW(u"\\Vareded\\meadow.crs"));
  SavedRound round = {};
  // meadow.crs is gone, so loading fails, and the course loaded just before, lake, stays current.
  EXPECT_EQ(LoadGame(0, &round), 0);
  EXPECT_EQ(SavedGameExists(0), 0);
  EXPECT_EQ(std::u16string(CurrentCourse.shortName), u"lake");
}

TEST_F(SavedGameTest, ASaveFailingAtAnyByteLeavesThePreviousSavedGame) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}, {u"Bob", 1}}, 2);
  ASSERT_EQ(SaveGame(0, RoundState(2, 3)), 1);
  const std::vector<uint8_t> before = ReadHost("Vareded/resume1.inf");
  SetHoleScore(2, u"Ann", 5);
  SetHoleScore(2, u"Bob", 5);
  const SavedRound later = RoundState(2, 4);
  // Every write budget from nothing to all bytes (the last fails the move).
  for (int64_t budget = 0; budget <= int64_t(before.size()); ++budget) {
    ce::SetWriteBudget(budget);
    ASSERT_EQ(SaveGame(0, later), 0) << budget;
    // The budget is lifted before the file is read back.
    ce::SetWriteBudget(-1);
    ASSERT_EQ(ReadHost("Vareded/resume1.inf"), before) << budget;
    ASSERT_FALSE(HostExists("Vareded/resume1.inf~")) << budget;
  }
  // With no limit the save succeeds, and the new scores make the file differ from `before`.
  ASSERT_EQ(SaveGame(0, later), 1);
  EXPECT_NE(ReadHost("Vareded/resume1.inf"), before);
}

TEST_F(SavedGameTest, AProgramKilledWhileSavingLeavesAWholeSavedGame) {
  WriteCourse(u"meadow", Pars18());
  StartRound(u"meadow", {{u"Ann", 0}, {u"Bob", 1}}, 2);
  ASSERT_EQ(SaveGame(0, RoundState(2, 3)), 1);
  // Each pass kills a saving child after a longer wait, 2 to 17 ms, so the kill lands at different
  // points of a save.
  for (int kill = 0; kill < 6; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Saves two different rounds over and over until killed.
      for (uint32_t n = 0;; ++n) SaveGame(0, RoundState(1 + n % 2, 3));
    }
    ::usleep(2000 + 3000 * kill);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // The child must have died from the signal, since its loop never ends by itself.
    ASSERT_TRUE(WIFSIGNALED(status));
    SavedRound round = {};
    // Whichever round was last written whole, slot 0 still loads with one or two players.
    ASSERT_EQ(LoadGame(0, &round), 1) << kill;
    EXPECT_TRUE(round.playerCount == 1 || round.playerCount == 2);
  }
}

}  // namespace
