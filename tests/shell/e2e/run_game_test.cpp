// The game as a user starts it: `cedev init`, then `cedev run --headless`
// with a script that takes a picture of the title and releases the left key,
// which ends the game well before the script does.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/shell_command.h"

namespace fs = std::filesystem;

namespace {

// Each test reads a status of 0 as the tool having succeeded.
int RunCommand(const std::string& command) { return teel_test::ShellStatus(command); }

// A file that does not exist yet gives an empty list, because the stream simply fails to open. The
// polling loops below rely on this while the background game has not yet created its trace.
std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Only a whole line that matches exactly counts; a line that merely starts with the wanted text
// does not.
bool HasLine(const fs::path& file, const std::string& wanted) {
  for (const std::string& line : Lines(file))
    if (line == wanted) return true;
  return false;
}

class RunGame : public ::testing::Test {
 protected:
  // mkdtemp rewrites the six X's in place, so the template has to be a writable array. Every test
  // gets its own directory holding a freshly initialised device folder.
  void SetUp() override {
    char tmpl[] = "/tmp/teel-shell-e2e-XXXXXX";
    dir = ::mkdtemp(tmpl);
    device = dir / "device";
    ASSERT_EQ(RunCommand(cedev + " init --device " + device.string()), 0);
  }
  // Removes the device folder together with every script, picture and trace the test wrote.
  void TearDown() override { fs::remove_all(dir); }
  // Ends with a space so callers can append further options directly.
  std::string RunArgs() const { return cedev + " run --device " + device.string() + " --headless "; }

  const std::string cedev = std::string(TEEL_BINARY_DIR) + "/tools/cedev/cedev";
  fs::path dir;
  fs::path device;
};

// The picture at 500 ms catches the title, and the left key goes down at 900 and up at 950. The
// shot at 60000 only serves to show that the game ended long before then.
TEST_F(RunGame, TitleShowsAndTheLeftKeyQuits) {
  {
    std::ofstream script(dir / "play.txt");
    script << "at 500 shot " << (dir / "title.png").string() << "\n"
           << "at 900 key left down\n"
           << "at 950 key left up\n"
           << "at 60000 shot " << (dir / "late.png").string() << "\n";
  }

  // The trace file records the screen switches and the shutdown line checked below.
  EXPECT_EQ(RunCommand(RunArgs() + "--script " + (dir / "play.txt").string() + " --trace " +
                       (dir / "trace.txt").string() + " teeline2"),
            0);

  ASSERT_TRUE(fs::exists(dir / "title.png"));
  EXPECT_GT(fs::file_size(dir / "title.png"), 0u);
  EXPECT_FALSE(fs::exists(dir / "late.png"));  // the game ended long before
  std::vector<std::string> screens;
  bool shutdown = false;
  for (const std::string& line : Lines(dir / "trace.txt")) {
    // rfind at position 0 tests only the prefix, so only the "screen " lines are kept.
    if (line.rfind("screen ", 0) == 0) screens.push_back(line);
    if (line == "shell shutdown") shutdown = true;
  }
  // Exactly two switches are expected: into screen 0 at start, then from 0 to 9 once the key is
  // released.
  EXPECT_EQ(screens, (std::vector<std::string>{"screen 0 -> 0 mode 0", "screen 0 -> 9 mode 0"}));
  EXPECT_TRUE(shutdown);
}

// Reads the file byte for byte. A missing file gives an empty string, which is why the portrait
// picture is checked for being non-empty before the comparison.
std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The rotated run must produce a picture identical to the portrait one, so the panel's turn must
// not show in the title.
TEST_F(RunGame, RotatedPanelShowsTheSameTitle) {
  for (const char* panel : {"portrait", "rotated"}) {
    std::ofstream script(dir / (std::string(panel) + ".txt"));
    script << "at 500 shot " << (dir / (std::string(panel) + ".png")).string() << "\n";
  }
  for (const char* panel : {"portrait", "rotated"})
    EXPECT_EQ(RunCommand(RunArgs() + "--panel " + panel + " --script " +
                         (dir / (std::string(panel) + ".txt")).string() + " teeline2"),
              0);
  const std::string portrait = Bytes(dir / "portrait.png");
  EXPECT_FALSE(portrait.empty());
  EXPECT_EQ(Bytes(dir / "rotated.png"), portrait);
}

TEST_F(RunGame, SecondStartBringsTheFirstForwardAndEnds) {
  {
    std::ofstream script(dir / "long.txt");
    // A quit this late keeps the first instance running for as long as the test needs it.
    script << "at 200000 quit\n";
  }
  const fs::path firstTrace = dir / "first.txt";
  const fs::path firstCode = dir / "first.rc";
  // The subshell runs in the background, so the status checked here only covers starting it. The
  // game's own exit code lands in first.rc when it ends.
  ASSERT_EQ(RunCommand("(" + RunArgs() + "--script " + (dir / "long.txt").string() + " --trace " + firstTrace.string() +
                       " teeline2; echo $? > " + firstCode.string() + ") &"),
            0);
  // Waits until the first instance shows the title, or stops waiting once it has already ended, so
  // an early failure cannot spin forever.
  while (!HasLine(firstTrace, "screen 0 -> 0 mode 0") && !fs::exists(firstCode))
    std::this_thread::sleep_for(std::chrono::milliseconds(5));

  const fs::path secondTrace = dir / "second.txt";
  EXPECT_EQ(RunCommand(RunArgs() + "--trace " + secondTrace.string() + " teeline2"), 0);
  EXPECT_FALSE(HasLine(secondTrace, "screen 0 -> 0 mode 0"));  // it showed nothing
  EXPECT_FALSE(fs::exists(firstCode));                         // and it ended while the first still ran

  // The redirection creates the file before echo writes to it, so an empty file is waited out as
  // well.
  while (!fs::exists(firstCode) || fs::file_size(firstCode) == 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(Lines(firstCode), std::vector<std::string>{"0"});
  EXPECT_TRUE(HasLine(firstTrace, "foreground \"Teeline2\""));
}

}  // namespace
