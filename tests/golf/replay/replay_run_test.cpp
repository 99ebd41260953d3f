// Replays of rounds played in the running game: the round recorded into
// "lastround.rpl" plays again under `teeltool replay` with the same trace
// lines, byte for byte, for a scripted person and a computer in match play
// (and again when watched on the golf screen), and for a round saved,
// closed and resumed.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/platform/support/game_run_fixture.h"
#include "tests/screens/golf/scripted_human.h"

namespace {

class ReplayRun : public GameRunTest {
 protected:
  // A picture's pixels in RGB 5-6-5.
  static std::vector<uint16_t> ReadPng565(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::vector<uint16_t> out;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return out;
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      out.push_back(static_cast<uint16_t>((rgb[i] >> 3) << 11 | (rgb[i + 1] >> 2) << 5 | rgb[i + 2] >> 3));
    return out;
  }
  // The round's own lines: what a replay must give again.
  static std::vector<std::string> RoundLines(const std::vector<std::string>& trace) {
    std::vector<std::string> lines;
    for (const std::string& line : trace)
      if (line.rfind("shot hole ", 0) == 0 || line.rfind("rest hole ", 0) == 0 || line.rfind("holeout hole ", 0) == 0 ||
          line.rfind("round end", 0) == 0 || line.rfind("match ", 0) == 0)
        lines.push_back(line);
    return lines;
  }
  // `teeltool replay FILE --trace`: its exit code, and its lines.
  int Replay(const std::string& file, std::vector<std::string>* lines, const std::string& options = "--trace") {
    const std::string out = (dir / "replay.txt").string();
    const int code = RunCommand(std::string(TEEL_BINARY_DIR) + "/tools/teeltool/teeltool replay " + file + " " +
                                options + " > " + out + " 2>&1");
    std::ifstream in(out);
    lines->clear();
    for (std::string line; std::getline(in, line);) lines->push_back(line);
    return code;
  }
  std::string LastRound() const { return (device / "fs/Vareded/lastround.rpl").string(); }
};

// A new round on the first course (nine holes) with a computer added, in
// match play.
const std::string kPersonAndComputer =
    Tap(3100, 120, 285) + Tap(5000, 190, 300) + Tap(6600, 160, 105) + Tap(6900, 160, 268) + Tap(7200, 190, 300);

TEST_F(ReplayRun, APersonAndAComputerInMatchPlayReplayToTheSameLinesInTeeltoolAndOnTheGolfScreen) {
  const std::vector<std::string> played =
      RoundLines(Run(kPersonAndComputer + ScriptedHuman(9000, 600000) + "at 600500 quit\n"));
  ASSERT_EQ(Starting(played, "round end").size(), 1u);
  ASSERT_FALSE(Starting(played, "shot hole 9 player 1 ").empty());
  std::vector<std::string> replayed;
  ASSERT_EQ(Replay(LastRound(), &replayed), 0) << (replayed.empty() ? "" : replayed.front() + "\n" + replayed.back());
  EXPECT_EQ(replayed, played);

  // The map: one path per shot on every hole, each player in a colour.
  std::vector<std::string> maps;
  ASSERT_EQ(Replay(LastRound(), &maps, "--map " + (dir / "map.png").string()), 0);
  ASSERT_EQ(maps.size(), 9u);
  for (int hole = 1; hole <= 9; ++hole) {
    const size_t shots = Starting(played, "shot hole " + std::to_string(hole) + " ").size();
    const std::string file = (dir / ("map-hole" + std::to_string(hole) + ".png")).string();
    EXPECT_EQ(maps[static_cast<size_t>(hole - 1)],
              "map hole " + std::to_string(hole) + ": " + std::to_string(shots) + " paths -> " + file);
    const std::vector<uint16_t> pixels = ReadPng565(file);
    for (uint16_t colour : {uint16_t{0xF800}, uint16_t{0x001F}})
      EXPECT_NE(std::count(pixels.begin(), pixels.end(), colour), 0) << hole << " " << colour;
  }

  // Kept, then chosen from the title's "Replays" (the first row) and
  // watched to its end.
  std::filesystem::copy_file(LastRound(), device / "fs/Vareded/Lakeside-20261213-1.rpl");
  const std::vector<std::string> trace = Run(Tap(3000, 40, 268) + Tap(4000, 120, 40) + "at 900000 quit\n");
  EXPECT_EQ(Starting(trace, "replays shown: 1 kept").size(), 1u);
  EXPECT_EQ(Starting(trace, "replay over"), std::vector<std::string>{"replay over"});
  EXPECT_EQ(RoundLines(trace), played);
  // A watched round writes no records and no recording of its own.
  for (const std::string& line : trace) {
    EXPECT_EQ(line.find(".sco"), std::string::npos) << line;
    for (const char* record : {"UDHS", "UDLH", "UDST"}) EXPECT_EQ(line.find(record), std::string::npos) << line;
  }
  EXPECT_TRUE(Starting(trace, "file-write \\Vareded\\lastround").empty());
}

TEST_F(ReplayRun, ARoundSavedAndResumedReplaysFromWhereItWasResumed) {
  // Played a while, then menu, save, yes, and closed.
  Run(kPersonAndComputer + ScriptedHuman(9000, 60000) + Tap(62000, 60, 306) + Tap(63000, 215, 308) +
      Tap(64000, 100, 178) + Tap(65000, 80, 160) + "at 67000 quit\n");
  // Resumed from the title and played to the end.
  const std::vector<std::string> resumed =
      RoundLines(Run(Tap(3000, 200, 287) + ScriptedHuman(6000, 600000) + "at 600500 quit\n"));
  ASSERT_EQ(Starting(resumed, "round end").size(), 1u);
  std::vector<std::string> replayed;
  ASSERT_EQ(Replay(LastRound(), &replayed), 0) << (replayed.empty() ? "" : replayed.front() + "\n" + replayed.back());
  EXPECT_EQ(replayed, resumed);
}

TEST_F(ReplayRun, ADamagedReplayIsRefusedWithItsReason) {
  Run(kPersonAndComputer + ScriptedHuman(9000, 120000) + "at 120500 quit\n");
  std::vector<std::string> out;
  ASSERT_EQ(Replay(LastRound(), &out), 0) << (out.empty() ? "" : out.back());
  {
    std::fstream f(LastRound(), std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(40);
    f.put('\x5A');
  }
  EXPECT_EQ(Replay(LastRound(), &out), 1);
  ASSERT_FALSE(out.empty());
  EXPECT_NE(out.back().find("the replay is damaged"), std::string::npos) << out.back();
}

}  // namespace
