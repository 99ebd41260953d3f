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
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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
};

// A new one-player stroke round on the first course (nine holes).
std::string NewRound() { return Tap(3100, 120, 285) + Tap(5000, 190, 300) + Tap(6600, 190, 300); }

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
