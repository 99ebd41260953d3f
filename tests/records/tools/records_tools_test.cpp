// What a person sees of the records with `teeltool records show`: a saved
// game and the score files, and a damaged one refused with the reason.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/golf/round/game_state.h"
#include "tests/support/shell_command.h"
#include "game/records/scores/round_records.h"
#include "tests/records/support/saved_round_fixture.h"

namespace {

class RecordsToolsTest : public SavedRoundTest {
 protected:
  // Output and exit code of a command line.
  static std::pair<std::string, int> Run(const std::string& command) {
    // Keeps only the captured output and the exit code of the command.
    const teel_test::ShellOutput r = teel_test::Shell(command);
    return {r.out, r.code};
  }
  std::string Teeltool(const std::string& file) {
    // The host path of a file under the device's fs folder is single-quoted, so it reaches
    // teeltool as one argument.
    return std::string(TEEL_BINARY_DIR) + "/tools/teeltool/teeltool records show '" + root_ + "/fs/" + file + "'";
  }
};

TEST_F(RecordsToolsTest, TeeltoolShowsSavedGamesAndScoreFilesAndRefusesDamagedOnes) {
  SetGameString(u"NetworkUser", u"Ann");
  WriteCourse(u"meadow", Pars18());
  // Each player has three holes played at 4 strokes. The computer is row 1, so SetRoundPlayer
  // gives it i + 1 = 2, which is shown as "profile 2".
  StartRound(u"meadow", {{u"Ann", 0}, {u"Computer1", 1}}, 3);
  SavedRound round = {};
  round.playerCount = 2;
  round.holes = 18;
  round.currentHole = 4;
  // Saving to slot 0 writes resume1.inf, the file read back below.
  ASSERT_EQ(SaveGame(0, round), 1);
  auto [saved, savedCode] = Run(Teeltool("Vareded/resume1.inf"));
  EXPECT_EQ(savedCode, 0) << saved;
  EXPECT_NE(saved.find("course:       meadow Links (meadow)"), std::string::npos) << saved;
  EXPECT_NE(saved.find("Computer1        kind 1 profile 2  holes 4 4 4 - "), std::string::npos) << saved;
  // round.flags is left at 0, hence "flags 0x0". With hasExtra unset, the hole in play is reported
  // as not saved.
  EXPECT_NE(saved.find("version 2001, 2 players, 18 holes, flags 0x0, hole 4"), std::string::npos) << saved;
  EXPECT_NE(saved.find("hole in play: not saved"), std::string::npos) << saved;
  // With the play of the hole: Ann holed out in 4, the computer to play its third.
  round.hasExtra = true;
  // The current player is counted from 0 but printed from 1, so 1 appears as "player 2 to play".
  round.extra.currentPlayer = 1;
  SavedPlayerExtra& ann = round.extra.players[0];
  ann.flags = kPlayerHoledOut;
  ann.strokes = 4;
  // ball[0] and ball[2] are printed as the x and z positions; the y position is not printed.
  ann.ball[2] = -310.5f;
  SavedPlayerExtra& computer = round.extra.players[1];
  computer.strokes = 2;
  computer.ball[0] = 1.25f;
  computer.ball[2] = -120.75f;
  ASSERT_EQ(SaveGame(0, round), 1);
  const std::string midHole = Run(Teeltool("Vareded/resume1.inf")).first;
  EXPECT_NE(midHole.find("hole in play: round, stroke play, player 2 to play"), std::string::npos) << midHole;
  EXPECT_NE(midHole.find("play 1:     strokes 4 at x 0.00 z -310.50, holed out"), std::string::npos) << midHole;
  EXPECT_NE(midHole.find("play 2:     strokes 2 at x 1.25 z -120.75, drives"), std::string::npos) << midHole;

  // Holes 3 to 17 are played at 5 strokes each: 15 × 5 + 3 × 4 = 87, the total expected in
  // meadow.sco.
  for (int h = 3; h < 18; ++h) SetHoleScore(h, u"Ann", 5);
  for (int h = 3; h < 18; ++h) SetHoleScore(h, u"Computer1", 5);
  // 72 is the sum of the Pars18 pars. CommitRound then writes the course score file that teeltool
  // reads.
  LoadCourseScores(u"meadow", 72);
  CommitRound();
  auto [course, courseCode] = Run(Teeltool("Vareded/meadow.sco"));
  EXPECT_EQ(courseCode, 0) << course;
  EXPECT_NE(course.find("1. Ann              87"), std::string::npos) << course;

  // A seven-byte file is refused with exit code 1, and the reason is printed.
  WriteFile(u"\\Vareded\\bad.inf", {0x28, 0x04, 0x00, 0x20, 1, 2, 3});
  auto [bad, badCode] = Run(Teeltool("Vareded/bad.inf"));
  EXPECT_EQ(badCode, 1);
  EXPECT_NE(bad.find("too short for a saved game"), std::string::npos) << bad;
  WriteFile(u"\\Vareded\\cut.sco", {0x22, 0x01, 0x01, 0x20, 1, 2, 3});
  auto [cut, cutCode] = Run(Teeltool("Vareded/cut.sco"));
  EXPECT_EQ(cutCode, 1);
  // A course score file is accepted only at exactly 3988 bytes, so the seven-byte file fails on
  // its length.
  EXPECT_NE(cut.find("not a course score file: not 3988 bytes long"), std::string::npos) << cut;
}

}  // namespace
