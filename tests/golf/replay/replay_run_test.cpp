// Replays of rounds played in the running game: the round recorded into
// "lastround.rpl" plays again under `teeltool replay` with the same trace
// lines, byte for byte: a scripted person and a computer in match play (and
// again when watched on the golf screen, and drawn on a map), short rounds
// out of bounds, with a mulligan, in water and with computers of the lowest
// and the highest level, a round saved, closed and resumed, and the pick-up
// option changed mid-hole; a damaged file is refused.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/records/replay/replay_file.h"
#include "tests/golf/replay/replay_run_fixture.h"

namespace {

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

// Short recorded rounds (a hole or two) that each take a path of the round
// the others do not; every one replays to the same lines.
struct RecordedHole {
  const char* what;
  std::string script;
  std::vector<std::string> shows;  // what the trace must hold to prove the path was taken
  bool water;                      // the replayed holes hold a drop beside water
  int computerLevel;               // of the second player, 0 when there is none
};

// Shots that cost a penalty stroke and did not go out of bounds (lie 20):
// the ball was dropped beside water.
int WaterDrops(const std::vector<std::string>& lines) {
  int drops = 0, hole = 0, strokes[4] = {};
  for (const std::string& line : lines) {
    int h = 0, player = 0, lie = 0, count = 0;
    float x = 0, z = 0;
    if (std::sscanf(line.c_str(), "rest hole %d player %d x %f z %f lie %d strokes %d", &h, &player, &x, &z, &lie,
                    &count) != 6 ||
        player < 0 || player > 3)
      continue;
    if (h != hole) {
      hole = h;
      std::fill(std::begin(strokes), std::end(strokes), 0);
    }
    if (count == strokes[player] + 2 && lie != 20) ++drops;
    strokes[player] = count;
  }
  return drops;
}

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
      // The second hole's green lies over water the person keeps finding.
      {"out of bounds, a mulligan, then water",
       AloneAimedLeft() + ScriptedHuman(9000, 15000) + Mulligan(15000) + ScriptedHuman(17000, 120000) +
           "at 120500 quit\n",
       {" lie 20 strokes 1", "menu mulligan"}, true, 0},
      {"a computer at level 1", WithComputerAt(0) + ScriptedHuman(9000, 120000) + "at 120500 quit\n", {}, false, 1},
      {"a computer at level 4", WithComputerAt(3) + ScriptedHuman(9000, 120000) + "at 120500 quit\n", {}, false, 4},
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
    if (c.water) {
      EXPECT_GT(WaterDrops(replayed), 0);
    }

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

TEST_F(ReplayRun, PickUpUntickedMidHoleReplaysToTheSameStrokesPastParPlusFive) {
  // Hole 3 (par 5) alone: three feeble swings with the pick-up on, then the
  // option unticked, and feeble swings on until the hole ends.
  const std::vector<std::string> trace = Run(PracticeOn(0, {3}) + FeebleSwings(10000, 3) + TogglePickUp(19000) +
                                             FeebleSwings(20000, 37) + "at 132000 quit\n");
  ASSERT_EQ(Starting(trace, "options "),
            std::vector<std::string>{"options applied: sound on, swing help on, pick up off"});
  // Unticked with the hole under way: strokes had come to rest before.
  const auto unticked = std::find(trace.begin(), trace.end(), "options applied: sound on, swing help on, pick up off");
  EXPECT_FALSE(Starting(std::vector<std::string>(trace.begin(), unticked), "rest hole 3 ").empty());
  const std::vector<std::string> played = RoundLines(trace);
  ASSERT_EQ(Starting(played, "holeout "),
            std::vector<std::string>{"holeout hole 3 player 0 \"default\" strokes 15 par 5 \"HOLE OVER (15)\""});
  std::vector<std::string> replayed;
  ASSERT_EQ(Replay(LastRound(), &replayed), 0) << (replayed.empty() ? "" : replayed.back());
  EXPECT_EQ(replayed, played);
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
