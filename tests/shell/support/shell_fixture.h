// The headless handheld on a fresh device folder, for tests that run the
// shell in this process; the game's own screens are put back afterwards.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "game/app/screen_lists.h"
#include "game/services/screen_table.h"
#include "tests/platform/support/headless_fixture.h"

class ShellFixture : public HeadlessTest {
 protected:
  void TearDown() override {
    ScreenListSource = GameScreenLists();
    HeadlessTest::TearDown();
  }
  // The trace lines that start with prefix.
  std::vector<std::string> TraceLines(const std::string& prefix) const {
    std::vector<std::string> picked;
    std::istringstream in(Trace());
    for (std::string line; std::getline(in, line);)
      if (line.rfind(prefix, 0) == 0) picked.push_back(line);
    return picked;
  }
};
