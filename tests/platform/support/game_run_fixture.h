// The game run as a user runs it: a device made by `cedev init` in a fresh
// folder, then `cedev run --headless` under a script; the trace's lines come
// back for the test to read.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/shell_command.h"

class GameRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/teel-game-run-XXXXXX";
    dir = ::mkdtemp(tmpl);
    device = dir / "device";
    ASSERT_EQ(RunCommand(cedev + " init --device " + device.string() + " > /dev/null"), 0);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  static int RunCommand(const std::string& command) {
    return teel_test::ShellStatus(command);
  }

  // Runs the game under the script (pictures named in it land in the test's
  // folder, every frame in frames/ when `capture`, the sound in `wav` when
  // a test names a file there).
  std::vector<std::string> Run(std::string script, bool capture = false) {
    const std::string shot = " shot ";
    for (size_t at = script.find(shot); at != std::string::npos; at = script.find(shot, at + shot.size()))
      script.insert(at + shot.size(), dir.string() + "/");
    {
      std::ofstream out(dir / "script.txt");
      out << script;
    }
    std::filesystem::remove(dir / "trace.txt");  // the trace file is appended to
    EXPECT_EQ(RunCommand(cedev + " run --device " + device.string() + " --headless --script " +
                         (dir / "script.txt").string() + " --trace " + (dir / "trace.txt").string() +
                         (capture ? " --capture " + (dir / "frames").string() : std::string()) +
                         (wav.empty() ? std::string() : " --wav " + wav.string()) + " teeline2"),
              0);
    std::vector<std::string> lines;
    std::ifstream in(dir / "trace.txt");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> picked;
    for (const std::string& line : lines)
      if (line.rfind(prefix, 0) == 0) picked.push_back(line);
    return picked;
  }

  const std::string cedev = std::string(TEEL_BINARY_DIR) + "/tools/cedev/cedev";
  std::filesystem::path dir;
  std::filesystem::path device;
  std::filesystem::path wav;
};
