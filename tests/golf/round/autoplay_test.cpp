// teeltool autoplay as a user runs it: computer players play whole rounds
// on the generated 9-hole course through the round logic, and every round
// finishes with one line per player.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/wait.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/shell_command.h"

namespace {

// Runs teeltool autoplay on the generated 9-hole course; its output lines,
// each with its newline. The run must succeed.
std::vector<std::string> Autoplay(const std::string& options) {
  const std::string command = std::string(TEEL_BINARY_DIR) + "/tools/teeltool/teeltool autoplay " + TEEL_BINARY_DIR +
                              "/data/lakeside.crs " + options;
  const teel_test::ShellOutput run = teel_test::Shell("(" + command + " 2>/dev/null)");
  EXPECT_EQ(run.code, 0) << run.out;
  std::vector<std::string> lines;
  std::istringstream out(run.out);
  for (std::string l; std::getline(out, l);) lines.push_back(l + "\n");
  return lines;
}

TEST(Autoplay, FourComputersFinishEveryRoundAndEachGetsItsLine) {
  const std::vector<std::string> lines = Autoplay("--players 4 --rounds 3 --seed 5");
  ASSERT_EQ(lines.size(), 13u);
  const std::regex line(R"(^round [1-3] player [0-3] strokes( [1-9]| 10){9} total \d+ par 36\n$)");
  for (size_t i = 0; i < 12; ++i) EXPECT_TRUE(std::regex_match(lines[i], line)) << lines[i];
  EXPECT_EQ(lines[12].rfind("rounds 3 players 4: against par mean ", 0), 0u) << lines[12];
}

// Players at different levels meet the same holes and wind in each round;
// the figures follow per level, with how often the weaker scored worse.
TEST(Autoplay, SkillLevelsPlaySideBySideAndTheirFiguresFollowPerLevel) {
  const std::vector<std::string> lines = Autoplay("--skill 1,4 --rounds 2 --seed 5");
  ASSERT_EQ(lines.size(), 8u);
  const std::regex level1(R"(^round [12] player 0 level 1 strokes( \d+){9} total \d+ par 36\n$)");
  const std::regex level4(R"(^round [12] player 1 level 4 strokes( \d+){9} total \d+ par 36\n$)");
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(std::regex_match(lines[i], i % 2 == 0 ? level1 : level4)) << lines[i];
  EXPECT_EQ(lines[4].rfind("rounds 2 players 2: against par mean ", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5].rfind("level 1: rounds 2 against par mean ", 0), 0u) << lines[5];
  EXPECT_EQ(lines[6].rfind("level 4: rounds 2 against par mean ", 0), 0u) << lines[6];
  EXPECT_TRUE(std::regex_match(lines[7], std::regex(R"(^level 1 worse than level 4 in [0-2] of 2 pairings \(\d+%\)\n$)")))
      << lines[7];
}

}  // namespace
