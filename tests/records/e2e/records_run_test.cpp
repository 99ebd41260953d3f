// The records in the running game: `cedev init`, then the game headless
// under a script. A round saved from the menu, the game closed and the round
// resumed from the title goes on where it was; a finished round leaves its
// score files, registry records and items; the title resumes only a whole
// saved game whose course is there; an older installation's records are
// cleared at start; the game runs with or without the score library.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "game/records/courses/course_identity.h"
#include "game/records/resume/round_players.h"
#include "game/records/resume/saved_game.h"
#include "game/records/safefile/safe_file.h"
#include "game/records/scores/score_files.h"
#include "game/services/settings.h"
#include "platform/ce/device.h"
#include "platform/ce/text.h"
#include "tests/platform/support/game_run_fixture.h"
#include "tests/screens/golf/scripted_human.h"

namespace fs = std::filesystem;

namespace {

class RecordsRun : public GameRunTest {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    ce::SetDeviceRoot(device.string());
  }
  static void SetVersion(uint32_t version) {
    ASSERT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"VER", ce::REG_DWORD, &version, 4), 1);
  }
  // A round on the installed course saved into the first slot, as the
  // golf screen saves it.
  static void SaveRoundOnMeadowbrook() {
    ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\meadowbrook.crs"), 1);
    CurrentRoundPlayers = {};
    SetRoundPars(CurrentCourse.pars);
    SetRoundPlayer(0, u"Ann", 0, 1);
    SetHoleScore(0, u"Ann", 5);
    SavedRound round = {};
    round.playerCount = 1;
    round.holes = 18;
    round.currentHole = 2;
    round.players[0].name[0] = u'A';
    ASSERT_EQ(SaveGame(0, round), 1);
  }

  // The resume button, pressed and released.
  const std::string tapResume = Tap(3000, 200, 287) + "at 4000 quit\n";

  void UseScoreLibrary() {
    ASSERT_EQ(RunCommand(cedev + " reg --device " + device.string() +
                         " set \"Software\\Apps\\ORVANE Tallyo\" InstDir sz '\\Windows\\' > /dev/null"),
              0);
  }
  // What `tallyo items 112` says (the section's items, or that it has none).
  std::string Items112() {
    const std::string out = dir.string() + "/items.txt";
    RunCommand(std::string(TEEL_BINARY_DIR) + "/tools/tallyo/tallyo --device " + device.string() + " items 112 > " +
               out + " 2>&1");
    std::ifstream in(out);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static bool RegistryHas(const ce::WCHAR* value) {
    void* data = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, value, nullptr, nullptr);
    std::free(data);
    return data != nullptr;
  }
  // Lakeside with its eight first holes played by two people at 5 strokes
  // each, saved on the tee of the ninth.
  static void SaveTwoOnLakesideNinth() {
    ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\lakeside.crs"), 1);
    CurrentRoundPlayers = {};
    SetRoundPars(CurrentCourse.pars);
    SetRoundPlayer(0, u"default", 0, 1);
    SetRoundPlayer(1, u"Bob", 0, 1);
    for (int h = 0; h < 8; ++h) {
      SetHoleScore(h, u"default", 5);
      SetHoleScore(h, u"Bob", 5);
    }
    SavedRound round = {};
    round.playerCount = 2;
    round.holes = 9;
    round.currentHole = 9;
    round.players[0] = {0, 40, u"default", 1.17f, 0, 2, 2};
    round.players[1] = {0, 40, u"Bob", 1.17f, 0, 2, 2};
    ASSERT_EQ(SaveGame(0, round), 1);
  }
};

// A new one-player stroke round on the first course (nine holes).
std::string NewRound() { return Tap(3100, 120, 285) + Tap(5000, 190, 300) + Tap(6600, 190, 300); }
// Practice on the first course's third hole; the round is on by 9 s.
const std::string kPracticeHole = Tap(3100, 120, 309) + Tap(4000, 86, 228) + Tap(4200, 190, 300) + Tap(5500, 190, 300);
// Menu, save, yes from `at` on (the card, if shown, taken away first).
std::string SaveFromMenu(int at) {
  return Tap(at, 60, 306) + Tap(at + 1000, 215, 308) + Tap(at + 2000, 100, 178) + Tap(at + 3000, 80, 160);
}
std::string At(int at, const std::string& event) { return "at " + std::to_string(at) + " " + event + "\n"; }

// The number after `key` in a trace line ("strokes 5 par 4" and "strokes" gives 5).
int NumberAfter(const std::string& line, const std::string& key) {
  const size_t at = line.find(" " + key + " ");
  return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + key.size() + 2);
}

TEST_F(RecordsRun, ARoundSavedClosedAndResumedFromTheTitleGoesOnWhereItWas) {
  // Play a while, take the card away, then menu, save, yes; close.
  const std::vector<std::string> first =
      Run(NewRound() + ScriptedHuman(9000, 81000) + Tap(84000, 60, 306) + Tap(85000, 215, 308) + Tap(86000, 100, 178) +
          Tap(87000, 80, 160) + "at 89000 quit\n");
  EXPECT_EQ(Starting(first, "file-move \\Vareded\\resume1.inf~").size(), 1u);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(ReadFileWhole(u"\\Vareded\\resume1.inf", kResumeMaxBytes, &bytes), 1);
  ResumeContents saved;
  ASSERT_EQ(ParseResumeFile(bytes.data(), bytes.size(), &saved), kResumeOk);
  const uint32_t hole = saved.header.currentHole;
  ASSERT_GE(hole, 1u);
  // The holes finished before the save are in the saved table, as played.
  EXPECT_EQ(Starting(first, "holeout hole " + std::to_string(hole) + " ").size(), 0u);
  for (uint32_t h = 1; h < hole; ++h) {
    const std::vector<std::string> outs = Starting(first, "holeout hole " + std::to_string(h) + " player 0 ");
    ASSERT_EQ(outs.size(), 1u) << h;
    const std::string strokes = outs[0].substr(outs[0].find(" strokes ") + 9);
    EXPECT_EQ(std::to_string(saved.fixed.table.players[0].scores[h - 1]), strokes.substr(0, strokes.find(' ')));
  }

  // A new start of the program: resume from the title.
  const std::vector<std::string> second = Run(Tap(3000, 200, 287) + ScriptedHuman(6000, 12000) + "at 14000 quit\n");
  EXPECT_EQ(Starting(second, "screen ")[1], "screen 0 -> 3 mode 0");
  const std::vector<std::string> shots = Starting(second, "shot hole ");
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots[0].rfind("shot hole " + std::to_string(hole) + " player 0 \"default\" ", 0), 0u) << shots[0];
}

TEST_F(RecordsRun, AFinishedRoundLeavesScoreFilesRegistryRecordsAndTheSevenItems) {
  ASSERT_EQ(RunCommand(cedev + " reg --device " + device.string() +
                       " set \"Software\\Apps\\ORVANE Tallyo\" InstDir sz '\\Windows\\' > /dev/null"),
            0);
  // Eight holes played and saved: the round goes on at the last hole.
  ASSERT_EQ(LoadCourseIdentity(u"\\Vareded\\lakeside.crs"), 1);
  CurrentRoundPlayers = {};
  SetRoundPars(CurrentCourse.pars);
  SetRoundPlayer(0, u"default", 0, 1);
  for (int h = 0; h < 8; ++h) SetHoleScore(h, u"default", 5);
  SavedRound round = {};
  round.playerCount = 1;
  round.holes = 9;
  round.currentHole = 9;
  round.players[0] = {0, 40, u"default", 1.17f, 0, 2, 2};
  ASSERT_EQ(SaveGame(0, round), 1);

  const std::vector<std::string> trace = Run(Tap(3000, 200, 287) + ScriptedHuman(6000, 100000) + "at 100500 quit\n");
  ASSERT_EQ(Starting(trace, "round end").size(), 1u);
  std::vector<uint8_t> bytes;
  ASSERT_EQ(ReadFileWhole(u"\\Vareded\\Lakeside.sco", 1u << 16, &bytes), 1);
  CourseScoreFile course;
  ASSERT_EQ(ParseCourseScoreFile(bytes.data(), bytes.size(), &course, nullptr), 1);
  EXPECT_EQ(std::u16string(course.best[0].name), u"default");
  EXPECT_EQ(std::u16string(course.history[kHistoryEntries - 1].name), u"default");
  for (const ce::WCHAR* value : {u"UDHS", u"UDLH", u"UDST", u"UDSTUT"}) {
    void* data = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, value, nullptr, nullptr);
    EXPECT_NE(data, nullptr) << ce::WideToUtf8(value);
    std::free(data);
  }
  const std::string out = dir.string() + "/items.txt";
  ASSERT_EQ(RunCommand(std::string(TEEL_BINARY_DIR) + "/tools/tallyo/tallyo --device " + device.string() +
                       " items 112 > " + out),
            0);
  std::ifstream in(out);
  const std::string items((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(items.find("section 0x0070: 7 items of 30 bytes"), std::string::npos) << items;
  EXPECT_NE(items.find("statistics count = 1"), std::string::npos) << items;
  EXPECT_NE(items.find("round total = " + std::to_string(course.best[0].value)), std::string::npos) << items;
  EXPECT_GT(course.best[0].value, 40);
}

TEST_F(RecordsRun, APracticeHoleLeavesTheScoreDatabaseAndTheStatisticsAsTheyWere) {
  UseScoreLibrary();
  const std::string before = Items112();
  const std::vector<std::string> trace = Run(kPracticeHole + ScriptedHuman(9000, 90000) + "at 90500 quit\n");
  ASSERT_EQ(Starting(trace, "round end").size(), 1u);
  const std::vector<std::string> holeOut = Starting(trace, "holeout hole 3 player 0 ");
  ASSERT_EQ(holeOut.size(), 1u);
  EXPECT_EQ(Items112(), before);
  for (const ce::WCHAR* value : {u"UDST", u"UDSTUT", u"UDHS"}) EXPECT_FALSE(RegistryHas(value)) << ce::WideToUtf8(value);
  EXPECT_FALSE(fs::exists(device / "fs/Vareded/Lakeside.sco"));
  EXPECT_FALSE(fs::exists(device / "fs/Vareded/Meadowbrook.sco"));
  // The congratulation still shows what the hole took.
  EXPECT_EQ(Starting(trace, "congratulation ranking"),
            std::vector<std::string>{"congratulation ranking: 0 (" +
                                     std::to_string(NumberAfter(holeOut[0], "strokes")) + ")"});
}

TEST_F(RecordsRun, ASavedPracticeRoundResumesOnItsHole) {
  const std::vector<std::string> first = Run(kPracticeHole + SaveFromMenu(10000) + "at 15000 quit\n");
  ASSERT_EQ(Starting(first, "file-move \\Vareded\\resume1.inf~").size(), 1u);
  const std::vector<std::string> second = Run(Tap(3000, 200, 287) + ScriptedHuman(6000, 12000) + "at 14000 quit\n");
  const std::vector<std::string> shots = Starting(second, "shot hole ");
  ASSERT_FALSE(shots.empty());
  EXPECT_EQ(shots[0].rfind("shot hole 3 player 0 ", 0), 0u) << shots[0];
}

TEST_F(RecordsRun, ATwoPlayerRoundSavedAfterOneHoledOutCountsEveryHoleOnceWhenResumed) {
  const std::string play = Tap(3000, 200, 287) + ScriptedHuman(6000, 180000);
  // Played through once on a device of its own: how many shots the ninth
  // hole takes until one of the two holes out.
  const fs::path own = device;
  device = dir / "unbroken";
  ASSERT_EQ(RunCommand(cedev + " init --device " + device.string() + " > /dev/null"), 0);
  ce::SetDeviceRoot(device.string());
  SaveTwoOnLakesideNinth();
  const std::vector<std::string> unbroken = Run(play + "at 180500 quit\n");
  int shotsBefore = 0;
  for (const std::string& line : unbroken) {
    if (line.rfind("holeout hole 9 ", 0) == 0) break;
    shotsBefore += line.rfind("shot hole 9 ", 0) == 0;
  }
  ASSERT_EQ(Starting(unbroken, "round end").size(), 1u);
  device = own;
  ce::SetDeviceRoot(device.string());
  SaveTwoOnLakesideNinth();

  // The same round to that hole out, then saved and closed.
  const int saveAt = 6000 + 6000 * shotsBefore;
  const std::vector<std::string> first = Run(Tap(3000, 200, 287) + ScriptedHuman(6000, saveAt) +
                                             SaveFromMenu(saveAt) + At(saveAt + 5000, "quit"));
  const std::vector<std::string> firstOut = Starting(first, "holeout hole 9 ");
  ASSERT_EQ(firstOut.size(), 1u);
  ASSERT_EQ(Starting(first, "file-move \\Vareded\\resume1.inf~").size(), 1u);
  const int finished = NumberAfter(firstOut[0], "player");
  const int other = 1 - finished;

  // Resumed: the one who finished the ninth does not play it again.
  const std::vector<std::string> second = Run(play + "at 180500 quit\n");
  ASSERT_EQ(Starting(second, "round end").size(), 1u);
  EXPECT_TRUE(Starting(second, "shot hole 9 player " + std::to_string(finished) + " ").empty());
  EXPECT_TRUE(Starting(second, "holeout hole 9 player " + std::to_string(finished) + " ").empty());
  const std::vector<std::string> secondOut = Starting(second, "holeout hole 9 player " + std::to_string(other) + " ");
  ASSERT_EQ(secondOut.size(), 1u);

  // Each total is the eight saved holes and the ninth as played, once.
  int total[2] = {40, 40};
  total[finished] += NumberAfter(firstOut[0], "strokes");
  total[other] += NumberAfter(secondOut[0], "strokes");
  std::vector<uint8_t> bytes;
  ASSERT_EQ(ReadFileWhole(u"\\Vareded\\Lakeside.sco", 1u << 16, &bytes), 1);
  CourseScoreFile course;
  ASSERT_EQ(ParseCourseScoreFile(bytes.data(), bytes.size(), &course, nullptr), 1);
  std::map<std::u16string, int32_t> best;
  for (const RankEntry& e : course.best)
    if (e.name[0] != 0) best[e.name] = e.value;
  EXPECT_EQ(best, (std::map<std::u16string, int32_t>{{u"default", total[0]}, {u"Bob", total[1]}}));
  const std::string items = Items112();
  EXPECT_NE(items.find("round total = " + std::to_string(total[0])), std::string::npos) << items;
  EXPECT_NE(items.find("statistics count = 1"), std::string::npos) << items;
}

TEST_F(RecordsRun, AFlippedBitInTheOverallScoreFileSetsItAsideAndLeavesTheOtherRecords) {
  // A course file with a best round, the local player's best in the
  // registry, and the longest drives with one bit of the magic flipped.
  CourseScoreFile course = {};
  course.magic = kScoreMagic;
  course.par = 36;
  course.best[0] = {u"default", 41};
  ASSERT_EQ(WriteFileWhole(u"\\Vareded\\Lakeside.sco", &course, sizeof course), 1);
  OverallScoreFile overall = {kScoreMagic, {{u"default", 260}}};
  std::vector<uint8_t> damaged(sizeof overall);
  std::memcpy(damaged.data(), &overall, sizeof overall);
  damaged[1] ^= 0x10;
  ASSERT_EQ(WriteFileWhole(u"\\Vareded\\golfscore.sco", damaged.data(), static_cast<uint32_t>(damaged.size())), 1);
  const uint8_t best[8] = {1, 0, 41, 0, 0, 0, 0, 0};
  ASSERT_EQ(WriteRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDHS", ce::REG_BINARY, best, sizeof best), 1);
  const std::vector<uint8_t> courseBytes(reinterpret_cast<const uint8_t*>(&course),
                                         reinterpret_cast<const uint8_t*>(&course) + sizeof course);

  const std::vector<std::string> trace = Run(NewRound() + "at 9000 quit\n");
  EXPECT_EQ(Starting(trace, "screen ").back(), "screen 1 -> 3 mode 0");
  EXPECT_TRUE(Starting(trace, "file-delete").empty());
  std::vector<fs::path> aside;
  for (const auto& entry : fs::directory_iterator(device / "fs/Vareded"))
    if (entry.path().filename().string().rfind("golfscore.sco.damaged-", 0) == 0) aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  std::ifstream in(aside[0], std::ios::binary);
  EXPECT_EQ(std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), damaged);
  EXPECT_FALSE(fs::exists(device / "fs/Vareded/golfscore.sco"));
  std::vector<uint8_t> now;
  ASSERT_EQ(ReadFileWhole(u"\\Vareded\\Lakeside.sco", 1u << 16, &now), 1);
  EXPECT_EQ(now, courseBytes);
  ce::DWORD size = 0;
  void* stored = ReadRegValue(ce::HKEY_LOCAL_MACHINE, kGameKey, u"UDHS", nullptr, &size);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(std::memcmp(stored, best, sizeof best), 0);
  std::free(stored);
}

TEST_F(RecordsRun, TheTitleResumesOnlyAWholeSavedGameWhoseCourseIsThere) {
  SaveRoundOnMeadowbrook();
  EXPECT_EQ(Starting(Run(tapResume), "screen "),
            (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 3 mode 0"}));

  fs::rename(device / "fs/Vareded/meadowbrook.crs", dir / "meadowbrook.crs");
  EXPECT_EQ(Starting(Run(tapResume), "screen "), (std::vector<std::string>{"screen 0 -> 0 mode 0"}));
}

TEST_F(RecordsRun, AnOlderInstallationsRecordsAreClearedAtStart) {
  std::ofstream(device / "fs/Vareded/Meadowbrook.sco") << "scores";
  Run("at 2000 quit\n");
  EXPECT_TRUE(fs::exists(device / "fs/Vareded/Meadowbrook.sco"));  // "VER" is 101 after cedev init
  SetVersion(100);
  Run("at 2000 quit\n");
  EXPECT_FALSE(fs::exists(device / "fs/Vareded/Meadowbrook.sco"));
  EXPECT_TRUE(fs::exists(device / "fs/Vareded/meadowbrook.crs"));
}

TEST_F(RecordsRun, TheGameRunsWithAndWithoutTheScoreLibrary) {
  const std::vector<std::string> with = Run("at 2000 quit\n");
  EXPECT_EQ(Starting(with, "module-load"), (std::vector<std::string>{"module-load \\Windows\\TallyoCE.dll"}));
  fs::remove(device / "fs/Windows/TallyoCE.dll");
  const std::vector<std::string> without = Run("at 2000 quit\n");
  EXPECT_TRUE(Starting(without, "module-load").empty());
  EXPECT_EQ(Starting(without, "screen "), (std::vector<std::string>{"screen 0 -> 0 mode 0"}));
}

}  // namespace
