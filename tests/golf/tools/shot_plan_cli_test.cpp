// `teeltool shot` and `teeltool plan` as a user runs them: options in any
// order, the same output on every run, clear refusals.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/shell_command.h"

namespace {

// Runs teeltool with the arguments; stdout (and stderr) and the exit code.
std::string Teeltool(const std::string& args, int* code) {
  // The tool is run from the build tree, and the arguments are pasted in unquoted after its path.
  const teel_test::ShellOutput r = teel_test::Shell(std::string(TEEL_BINARY_DIR) + "/tools/teeltool/teeltool " + args);
  *code = r.code;
  return r.out;
}

// Both course paths point at the files the build generates in its data folder.
const std::string kMeadow = std::string(TEEL_BINARY_DIR) + "/data/meadowbrook.crs";
const std::string kLake = std::string(TEEL_BINARY_DIR) + "/data/lakeside.crs";

TEST(ShotTool, OptionsInAnyOrderGiveTheSameShotEveryRun) {
  int code = 0;
  const std::string a = Teeltool("shot " + kMeadow + " 1 --club 2 --power 0.9 --wind 300,4 --trace", &code);
  ASSERT_EQ(code, 0) << a;
  // The same options in another order must give byte-identical output, so parsing cannot depend on
  // position and a run must not vary.
  const std::string b = Teeltool("shot --trace --wind 300,4 " + kMeadow + " --power 0.9 1 --club 2", &code);
  EXPECT_EQ(a, b);
  // rfind with start 0 only matches at position 0, so this checks that the output begins with the
  // first trace step.
  EXPECT_EQ(a.rfind("step 1 motion 2 ", 0), 0u) << a;
  // Each marker starts with a newline, so it only matches at the start of a line.
  for (const char* line : {"\nrest ", "\nlie 2 Fair\n", "\ndistance ", "\nsteps "})
    EXPECT_NE(a.find(line), std::string::npos) << line << "\n" << a;
}

TEST(ShotTool, WaterEndsInLie16) {
  int code = 0;
  const std::string out = Teeltool("shot " + kLake + " 2 --club 13 --prediction", &code);
  ASSERT_EQ(code, 0) << out;
  EXPECT_NE(out.find("\nlie 16 Water\n"), std::string::npos) << out;
  EXPECT_NE(out.find("Water hazard: next shot from"), std::string::npos) << out;
}

TEST(ShotTool, RefusesBadOptionsAndHoles) {
  int code = 0;
  // Wrong words exit 2; a hole or file that cannot be read exits 1.
  const struct {
    std::string args;
    int code;
  } cases[] = {{"shot " + kMeadow + " 1 --club 18", 2},
               {"shot " + kMeadow + " 1 --wind 1440,2", 2},
               {"shot " + kMeadow + " 1 --from 1,2", 2},
               {"shot " + kLake + " 12", 1},
               {"shot /nonexistent 1", 1}};
  for (const auto& c : cases) {
    const std::string out = Teeltool(c.args, &code);
    EXPECT_EQ(code, c.code) << c.args << "\n" << out;
    EXPECT_NE(out.find("teeltool:"), std::string::npos) << out;
  }
}

TEST(PlanTool, PrintsThePlanAndItsTestShots) {
  int code = 0;
  const std::string out = Teeltool("plan " + kLake + " 2 --row 1 --seed 4 --trace", &code);
  ASSERT_EQ(code, 0) << out;
  // The plan output must contain each of these markers, each looked for as the start of a line
  // where it begins with a newline.
  for (const char* line : {"test power", "\nclub ", "\naim ", "\npower ", "\ntest shots ", "\npredicted rest "})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  // The same options reordered must reproduce the plan exactly; the second exit code is not
  // checked.
  EXPECT_EQ(out, Teeltool("plan " + kLake + " 2 --seed 4 --trace --row 1", &code));
}

}  // namespace
