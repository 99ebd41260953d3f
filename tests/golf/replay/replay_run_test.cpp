// Replays of rounds played in the running game: the round recorded into
// "lastround.rpl" plays again under `teeltool replay` with the same trace
// lines, byte for byte, for a scripted person and a computer in match play
// (and again when watched on the golf screen), and for a round saved,
// closed and resumed; the last frame of a recorded hole is the replay's, in
// teeltool and on the golf screen; watching, a tap skips to the next shot;
// the list of kept replays works with the keys.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/records/replay/replay_file.h"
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
          line.rfind("round end", 0) == 0)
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
  // lastround.rpl kept as the list's first replay (and `copies` - 1 more).
  void Keep(int copies = 1) const {
    for (int n = 1; n <= copies; ++n)
      std::filesystem::copy_file(LastRound(), device / ("fs/Vareded/Lakeside-20261213-" + std::to_string(n) + ".rpl"));
  }
  // The frames a run captured, in order.
  static std::vector<std::string> Frames(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
  }
};

// The screen's pixel (x, y).
uint16_t At(const std::vector<uint16_t>& picture, int x, int y) { return picture[static_cast<size_t>(y * 240 + x)]; }

// The golf screen's "Menu" button, bottom right: on every golf frame, on no
// score card.
bool SameMenuButton(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
  if (a.size() != 240u * 320 || b.size() != a.size()) return false;
  for (int y = 298; y < 318; ++y)
    for (int x = 192; x < 238; ++x)
      if (At(a, x, y) != At(b, x, y)) return false;
  return true;
}

// Pixels that differ outside what watching draws over the round: the cross
// (top right) and the "Replay over" banner.
int DifferentOutsideWatching(const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
  if (a.size() != 240u * 320 || b.size() != a.size()) return -1;
  int different = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 240; ++x) {
      const bool cross = x >= 218 && y < 22, banner = x >= 40 && x < 200 && y >= 150 && y < 176;
      if (!cross && !banner && At(a, x, y) != At(b, x, y)) ++different;
    }
  return different;
}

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
    // Framed on the played area: the paths, tee to cup, run down most of
    // the picture (360 x 480); on the whole terrain they took under half.
    int top = 480, bottom = -1;
    for (size_t i = 0; i < pixels.size(); ++i)
      if (pixels[i] == 0xF800 || pixels[i] == 0x001F) {
        top = std::min(top, static_cast<int>(i / 360));
        bottom = std::max(bottom, static_cast<int>(i / 360));
      }
    EXPECT_GT(bottom - top, 480 * 2 / 3) << "hole " << hole << ": the paths span rows " << top << " to " << bottom;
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

// The first hole played, its score card shown and taken away, and the game
// closed early on the second: the recording holds the first hole.
const std::string kFirstHole = kPersonAndComputer + ScriptedHuman(9000, 60000) + "at 60500 quit\n";

TEST_F(ReplayRun, AHolesLastFrameIsTheReplaysInTeeltoolAndWhenWatchedInTheGame) {
  const std::vector<std::string> played = RoundLines(Run(kFirstHole, true));
  ASSERT_FALSE(Starting(played, "holeout hole 1 player 1 ").empty());
  const std::vector<std::string> playedFrames = Frames(dir / "frames");

  std::vector<std::string> out;
  ASSERT_EQ(Replay(LastRound(), &out, "--capture " + (dir / "replay").string()), 0) << (out.empty() ? "" : out.back());
  const std::vector<std::string> replayFrames = Frames(dir / "replay");
  ASSERT_FALSE(replayFrames.empty());
  const std::vector<uint16_t> last = ReadPng565(replayFrames.back());

  // The hole's last golf frame: the one before the score card came.
  size_t golf = 0;
  while (golf < playedFrames.size() && !SameMenuButton(ReadPng565(playedFrames[golf]), last)) ++golf;
  while (golf + 1 < playedFrames.size() && SameMenuButton(ReadPng565(playedFrames[golf + 1]), last)) ++golf;
  ASSERT_LT(golf + 1, playedFrames.size()) << "no score card after the hole";
  EXPECT_EQ(ReadPng565(playedFrames[golf]), last) << playedFrames[golf] << " " << replayFrames.back();

  // Watched from the list to its end: the same picture under the cross and
  // the banner.
  Keep();
  const std::vector<std::string> trace =
      Run(Tap(3000, 40, 268) + Tap(4000, 120, 40) + "at 74000 shot watched.png\nat 75000 quit\n");
  ASSERT_EQ(Starting(trace, "replay over"), std::vector<std::string>{"replay over"});
  EXPECT_EQ(DifferentOutsideWatching(ReadPng565((dir / "watched.png").string()), last), 0);
}

TEST_F(ReplayRun, WatchingATapSkipsToTheNextShotAndTheKeysWorkTheList) {
  const std::vector<std::string> played = RoundLines(Run(kFirstHole));
  const size_t shots = Starting(played, "shot hole 1 ").size();
  // What the recording holds: the first hole.
  std::vector<std::string> firstHole;
  for (const std::string& line : played)
    if (line.find(" hole 1 ") != std::string::npos) firstHole.push_back(line);
  ASSERT_GT(shots, 2u);
  Keep(2);
  // Down twice (the second stops at the last row), up, and the action key
  // on the first row; a key is held 100 ms.
  auto key = [](int at, const std::string& name) {
    return "at " + std::to_string(at) + " key " + name + " down\nat " + std::to_string(at + 100) + " key " + name +
           " up\n";
  };
  const std::string choose = Tap(3000, 40, 268) + key(4000, "down") + key(4500, "down") + key(5000, "up") +
                             key(5500, "start");
  // A tap a second, one per shot, and time for the last shot to roll: far
  // less than the hole took to play.
  std::string taps;
  for (size_t i = 0; i < shots; ++i) taps += Tap(7000 + static_cast<int>(i) * 1000, 120, 150);
  const int end = 7000 + static_cast<int>(shots) * 1000 + 12000;
  // Then the cross back to the list, and left back to the title.
  const std::string back = Tap(end, 228, 12) + key(end + 1000, "left") + "at " + std::to_string(end + 2000) + " quit\n";

  const std::vector<std::string> skipped = Run(choose + taps + back);
  EXPECT_EQ(Starting(skipped, "replays row "),
            (std::vector<std::string>{"replays row 1", "replays row 1", "replays row 0"}));
  EXPECT_EQ(Starting(skipped, "replay of ").size(), 1u);
  EXPECT_EQ(Starting(skipped, "replay over"), std::vector<std::string>{"replay over"});
  EXPECT_EQ(RoundLines(skipped), firstHole);
  EXPECT_EQ(Starting(skipped, "replays shown: 2 kept").size(), 2u);
  EXPECT_EQ(Starting(skipped, "screen 10 -> 0 ").size(), 1u);

  // Without the taps the replay is still playing then.
  const std::vector<std::string> watched = Run(choose + back);
  EXPECT_EQ(Starting(watched, "replay of ").size(), 1u);
  EXPECT_TRUE(Starting(watched, "replay over").empty());
}

// Short recorded rounds (a hole or two) that each take a path of the round
// the others do not; every one replays to the same lines.
struct RecordedHole {
  const char* what;
  std::string script;
  std::vector<std::string> shows;  // what the trace must hold to prove the path was taken
  int computerLevel;  // of the second player, 0 when there is none
};

// A person alone; the aim turned 36 degrees left before the drive.
std::string AloneAimedLeft() {
  std::string s = Tap(3100, 120, 285) + Tap(5000, 190, 300) + Tap(7200, 190, 300);
  for (int i = 0; i < 18; ++i) s += Tap(7600 + i * 80, 10, 262);
  return s;
}
// A person and a computer of the level `column` + 1 (its skill box).
std::string WithComputerAt(int column) {
  return Tap(3100, 120, 285) + Tap(4000, 13 + 14 * column, 83) + Tap(5000, 190, 300) + Tap(6600, 160, 105) +
         Tap(7200, 190, 300);
}
// The menu's "Mulligan", and yes.
std::string Mulligan(int at) { return Tap(at, 215, 308) + Tap(at + 500, 100, 112) + Tap(at + 1000, 80, 160); }

TEST_F(ReplayRun, ShortRoundsOfEveryKindReplayToTheSameLines) {
  const RecordedHole cases[] = {
      {"out of bounds, then a mulligan", AloneAimedLeft() + ScriptedHuman(9000, 15000) + Mulligan(15000) +
                                             ScriptedHuman(17000, 120000) + "at 120500 quit\n",
       {" lie 20 strokes 1", "menu mulligan"}, 0},
      {"a computer at level 1", WithComputerAt(0) + ScriptedHuman(9000, 120000) + "at 120500 quit\n", {}, 1},
      {"a computer at level 4", WithComputerAt(3) + ScriptedHuman(9000, 120000) + "at 120500 quit\n", {}, 4},
  };
  for (const RecordedHole& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(LastRound());
    const std::vector<std::string> trace = Run(c.script);
    for (const std::string& text : c.shows)
      EXPECT_TRUE(std::any_of(trace.begin(), trace.end(),
                              [&](const std::string& line) { return line.find(text) != std::string::npos; }))
          << text;
    // The recording holds the holes finished (the first at least, every
    // player holed out): the same lines as they were played.
    const std::vector<std::string> played = RoundLines(trace);
    std::vector<std::string> replayed;
    ASSERT_EQ(Replay(LastRound(), &replayed), 0) << (replayed.empty() ? "" : replayed.back());
    EXPECT_EQ(Starting(replayed, "holeout hole 1 ").size(), c.computerLevel == 0 ? 1u : 2u);
    ASSERT_LE(replayed.size(), played.size());
    EXPECT_EQ(replayed, std::vector<std::string>(played.begin(), played.begin() + static_cast<long>(replayed.size())));

    ReplayFile file;
    std::ifstream in(LastRound(), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(DecodeReplay(bytes.data(), bytes.size(), &file), kReplayOk);
    ASSERT_EQ(file.players.size(), c.computerLevel == 0 ? 1u : 2u);
    if (c.computerLevel != 0) {
      EXPECT_EQ(file.players[1].level, c.computerLevel);
    }
  }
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
