// Watching replays: the last frame of a recorded hole is the replay's, in
// `teeltool replay --capture` and on the golf screen; a tap skips to the
// next shot; the list of kept replays works with the keys; a hole that
// would not load is answered from the recording.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/golf/replay/replay_run_fixture.h"

namespace {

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

TEST_F(ReplayRun, AHoleThatWouldNotLoadReplaysAsItWasAnsweredWithoutTheBox) {
  // Hole 2 lost: tried again, then left unplayed; hole 3 played.
  ASSERT_TRUE(LoseHoleTwo(device));
  const std::vector<std::string> trace = Run("at 1000 answer retry\nat 1001 answer ignore\n" + PracticeOn(0, {2, 3}) +
                                             ScriptedHuman(8000, 80000) + "at 80500 quit\n");
  ASSERT_EQ(Starting(trace, "msgbox ").size(), 2u);
  const std::vector<std::string> played = RoundLines(trace);
  ASSERT_EQ(Starting(played, "round end").size(), 1u);
  std::vector<std::string> replayed;
  ASSERT_EQ(Replay(LastRound(), &replayed), 0) << (replayed.empty() ? "" : replayed.back());
  EXPECT_EQ(replayed, played);

  Keep();
  const std::vector<std::string> watched = Run(Tap(3000, 40, 268) + Tap(4000, 120, 40) + "at 80000 quit\n");
  EXPECT_TRUE(Starting(watched, "msgbox ").empty());
  EXPECT_EQ(Starting(watched, "replay: hole 2 did not load").size(), 2u);
  EXPECT_EQ(Starting(watched, "replay over"), std::vector<std::string>{"replay over"});
  EXPECT_EQ(RoundLines(watched), played);
}

}  // namespace
