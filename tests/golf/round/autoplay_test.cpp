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

TEST(Autoplay, FourComputersFinishEveryRoundAndEachGetsItsLine) {
  const std::string command = std::string(TEEL_BINARY_DIR) + "/tools/teeltool/teeltool autoplay " + TEEL_BINARY_DIR +
                              "/data/lakeside.crs --players 4 --rounds 3 --seed 5";
  const teel_test::ShellOutput run = teel_test::Shell("(" + command + " 2>/dev/null)");
  EXPECT_EQ(run.code, 0);
  std::vector<std::string> lines;
  std::istringstream out(run.out);
  for (std::string l; std::getline(out, l);) lines.push_back(l + "\n");
  ASSERT_EQ(lines.size(), 13u);
  const std::regex line(R"(^round [1-3] player [0-3] strokes( [1-9]| 10){9} total \d+ par 36\n$)");
  for (size_t i = 0; i < 12; ++i) EXPECT_TRUE(std::regex_match(lines[i], line)) << lines[i];
  EXPECT_EQ(lines[12].rfind("rounds 3 players 4: against par mean ", 0), 0u) << lines[12];
}

}  // namespace
