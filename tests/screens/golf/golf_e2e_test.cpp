// The golf screen as a person plays it, headless on the virtual clock: the
// scripted human taps the swing panel only, and the trace tells what the
// round did (shots, rests, hole outs, the end of the round, the screens).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/support/game_run_fixture.h"
#include "tests/platform/support/png_read.h"
#include "tests/screens/golf/scripted_human.h"

namespace fs = std::filesystem;

namespace {

class GolfRound : public GameRunTest {};

const std::regex kShot(
    R"re(^shot hole \d+ player \d+ "[^"]*" club \d+ power -?\d+\.\d\d from -?\d+\.\d\d -?\d+\.\d\d$)re");
const std::regex kRest(R"re(^rest hole \d+ player \d+ x -?\d+\.\d\d z -?\d+\.\d\d lie \d+ strokes \d+$)re");
const std::regex kHoleOut(R"re(^holeout hole (\d+) player (\d+) "[^"]*" strokes (\d+) par (\d) "([^"]+)"$)re");

void ExpectWellFormed(const std::vector<std::string>& trace) {
  for (const std::string& line : trace) {
    if (line.rfind("shot hole", 0) == 0) {
      EXPECT_TRUE(std::regex_match(line, kShot)) << line;
    }
    if (line.rfind("rest hole", 0) == 0) {
      EXPECT_TRUE(std::regex_match(line, kRest)) << line;
    }
    if (line.rfind("holeout", 0) == 0) {
      EXPECT_TRUE(std::regex_match(line, kHoleOut)) << line;
    }
  }
}

// A new match on the first course (nine holes) against a computer.
const std::string kMatchAgainstAComputer =
    Tap(3100, 120, 285) + Tap(5000, 190, 300) + Tap(6600, 160, 105) + Tap(6900, 160, 268) + Tap(7200, 190, 300);
// The golf screen's menu button and two of its rows: save (then yes) and the card.
std::string Menu(int at) { return Tap(at, 215, 308); }
std::string SaveAndYes(int at) { return Tap(at, 100, 178) + Tap(at + 1000, 80, 160); }
std::string Card(int at) { return Tap(at, 120, 200); }

TEST_F(GolfRound, TheScriptedHumanFinishesHoleOneOfEachCourse) {
  for (int course = 0; course < 2; ++course) {
    fs::remove(dir / "trace.txt");
    const std::vector<std::string> trace =
        Run(PracticeOn(course, {1}) + ScriptedHuman(8000, 150000) + "at 150500 quit\n");
    ExpectWellFormed(trace);
    const std::vector<std::string> outs = Starting(trace, "holeout hole 1 player 0 ");
    ASSERT_EQ(outs.size(), 1u) << "course " << course;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(outs[0], m, kHoleOut));
    EXPECT_LE(std::stoi(m[3]), std::stoi(m[4]) + 5);  // picked up at the latest at five over par
    EXPECT_GE(Starting(trace, "shot hole 1 player 0 ").size(), 1u);
    EXPECT_EQ(Starting(trace, "round end").size(), 1u);
    EXPECT_EQ(Starting(trace, "screen 3 -> 5 mode 0").size(), 1u);
  }
}

TEST_F(GolfRound, ATwoPlayerMatchOnTheNineHoleCourseReachesTheFinalScoreboard) {
  // New round on the first course (9 holes), a computer added, match play.
  const std::vector<std::string> trace = Run(kMatchAgainstAComputer + ScriptedHuman(9000, 600000) + "at 600500 quit\n");
  ExpectWellFormed(trace);
  ASSERT_EQ(Starting(trace, "round set up").size(), 1u);
  EXPECT_NE(Starting(trace, "round set up")[0].find("holes 9, start hole 1, scoring 1, players 2"), std::string::npos);
  for (int hole = 1; hole <= 9; ++hole) {
    EXPECT_EQ(Starting(trace, "holeout hole " + std::to_string(hole) + " player 0 ").size(), 1u) << hole;
    EXPECT_EQ(Starting(trace, "holeout hole " + std::to_string(hole) + " player 1 ").size(), 1u) << hole;
  }
  const std::vector<std::string> end = Starting(trace, "round end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_TRUE(
      std::regex_match(end[0], std::regex(R"re(^round end player 0 "[^"]*" total \d+ player 1 "[^"]*" total \d+$)re")))
      << end[0];
  // One standing line per hole, then the result in the usual form.
  for (int hole = 1; hole <= 9; ++hole)
    EXPECT_EQ(Starting(trace, "match hole " + std::to_string(hole) + " ").size(), 1u) << hole;
  const std::vector<std::string> result = Starting(trace, "match result");
  ASSERT_EQ(result.size(), 1u);
  EXPECT_TRUE(std::regex_match(result[0], std::regex(R"re(^match result (player \d "[^"]*" (\d & \d|\d UP)|halved)$)re")))
      << result[0];
  EXPECT_EQ(Starting(trace, "screen 3 -> 5 mode 1").size(), 8u);  // the card between holes
  EXPECT_EQ(Starting(trace, "screen 3 -> 5 mode 0").size(), 1u);  // the final scoreboard
}

TEST_F(GolfRound, AMatchSavedAndResumedShowsTheSameStandingOnThePanelAndTheCard) {
  // Two holes played, the card taken away; the panel looked at; saved; the card looked at.
  const std::vector<std::string> first =
      Run(kMatchAgainstAComputer + ScriptedHuman(9000, 81000) + Tap(84000, 60, 306) + "at 84500 shot panel-saved.png\n" +
          Menu(85000) + SaveAndYes(86000) + Menu(88000) + Card(88500) + "at 89000 shot card-saved.png\nat 89500 quit\n");
  const std::vector<std::string> holes = Starting(first, "match hole ");
  ASSERT_FALSE(holes.empty());
  // Not level: a resume that forgot the holes won would show "A/S".
  ASSERT_EQ(holes.back().find("A/S"), std::string::npos) << holes.back();
  ASSERT_EQ(Starting(first, "file-move \\Vareded\\resume1.inf~").size(), 1u);

  // A new start of the program: resume from the title, the panel, the card.
  const std::vector<std::string> second = Run(Tap(3000, 200, 287) + "at 5000 shot panel-resumed.png\n" + Menu(5200) +
                                              Card(5700) + "at 6200 shot card-resumed.png\nat 6500 quit\n");
  EXPECT_EQ(Starting(second, "screen ")[1], "screen 0 -> 3 mode 0");
  PngImage saved, resumed;
  ASSERT_TRUE(ReadPng((dir / "card-saved.png").string(), &saved));
  ASSERT_TRUE(ReadPng((dir / "card-resumed.png").string(), &resumed));
  EXPECT_EQ(saved.rgb, resumed.rgb);  // marks, the match line and the strokes alike
  ASSERT_TRUE(ReadPng((dir / "panel-saved.png").string(), &saved));
  ASSERT_TRUE(ReadPng((dir / "panel-resumed.png").string(), &resumed));
  int differ = 0;
  for (int y = 306; y < 318; ++y)  // the standing's place on the panel, left of "Shot"
    for (int x = 39; x < 68; ++x) differ += saved.Pixel(x, y) != resumed.Pixel(x, y);
  EXPECT_EQ(differ, 0);
}

TEST_F(GolfRound, APracticeListOfHolesThreeAndSevenPlaysThoseTwoAndEnds) {
  const std::vector<std::string> trace = Run(PracticeOn(0, {3, 7}) + ScriptedHuman(8000, 250000) + "at 250500 quit\n");
  ExpectWellFormed(trace);
  std::vector<std::string> holes;
  for (const std::string& line : Starting(trace, "holeout ")) holes.push_back(line.substr(0, 14));
  EXPECT_EQ(holes, (std::vector<std::string>{"holeout hole 3", "holeout hole 7"}));
  for (const std::string& line : Starting(trace, "shot hole "))
    EXPECT_TRUE(line.rfind("shot hole 3 ", 0) == 0 || line.rfind("shot hole 7 ", 0) == 0) << line;
  EXPECT_EQ(Starting(trace, "round end").size(), 1u);
}

// Index of the first line starting with `prefix`, or the line count.
size_t FirstAt(const std::vector<std::string>& trace, const std::string& prefix) {
  size_t i = 0;
  while (i < trace.size() && trace[i].rfind(prefix, 0) != 0) ++i;
  return i;
}

TEST_F(GolfRound, TheRoundEndsWithTheNamesThenThePictureThenTheFinalCard) {
  // The button under the names comes after a moment where the card's OK
  // will be, which the scripted human taps every cycle; the picture after
  // them closes at its next tap (or after three seconds). The screen is
  // kept just after each of those taps.
  std::string script = PracticeOn(0, {1});
  for (int t = 8000; t + 6000 <= 150000; t += 6000)
    script += ScriptedHuman(t, t + 6000) + "at " + std::to_string(t + 200) + " shot end-" + std::to_string(t) + ".png\n";
  const std::vector<std::string> trace = Run(script + "at 150500 quit\n");
  const std::vector<size_t> order = {FirstAt(trace, "round end"),
                                     FirstAt(trace, "names dialog shown: 1 names"),
                                     FirstAt(trace, "names dialog closed: 1 names, fanfare"),
                                     FirstAt(trace, "picture dialog shown: picture 112"),
                                     FirstAt(trace, "picture dialog closed"),
                                     FirstAt(trace, "screen 3 -> 5 mode 0")};
  for (size_t k = 0; k < order.size(); ++k) {
    ASSERT_LT(order[k], trace.size()) << "step " << k;
    if (k > 0) {
      EXPECT_LT(order[k - 1], order[k]) << "step " << k;
    }
  }
  EXPECT_EQ(trace[order[4]], "picture dialog closed");  // not cancelled
  // One of the kept screens is the picture from the data file: black at the
  // top where it fades out, and filled in the middle (not a black dialog).
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    PngImage shown;
    if (entry.path().filename().string().rfind("end-", 0) != 0 || !ReadPng(entry.path().string(), &shown)) continue;
    int black = 0;
    for (int y = 60; y < 260; ++y)
      for (int x = 0; x < shown.width; ++x) black += shown.Pixel(x, y) == 0;
    pictures += shown.Pixel(120, 0) == 0 && black < 100;
  }
  EXPECT_EQ(pictures, 1);
}

TEST_F(GolfRound, AHoleThatWillNotLoadIsTriedAgainThenLeftUnplayedAndTheRoundGoesOn) {
  ASSERT_TRUE(LoseHoleTwo(device));

  const std::string answers = "at 1000 answer retry\nat 1001 answer ignore\n";
  const std::vector<std::string> trace =
      Run(answers + PracticeOn(0, {2, 3}) + ScriptedHuman(8000, 150000) + "at 150500 quit\n");
  const std::string box = "msgbox \"Exception Error\" \"Can't Load Hole [2]\" -> ";
  EXPECT_EQ(Starting(trace, box + "retry").size(), 1u);
  EXPECT_EQ(Starting(trace, box + "ignore").size(), 1u);
  EXPECT_LT(FirstAt(trace, box + "retry"), FirstAt(trace, "hole 2: load tried again"));
  EXPECT_LT(FirstAt(trace, box + "ignore"), FirstAt(trace, "hole 2: load ignored, hole left unplayed"));
  EXPECT_TRUE(Starting(trace, "shot hole 2 ").empty());
  EXPECT_EQ(Starting(trace, "holeout hole 3 player 0 ").size(), 1u);
  EXPECT_EQ(Starting(trace, "round end").size(), 1u);
}

TEST_F(GolfRound, AbortInTheBoxOfAHoleThatWillNotLoadEndsTheGame) {
  ASSERT_TRUE(LoseHoleTwo(device));
  const std::vector<std::string> trace =
      Run("at 1000 answer abort\n" + PracticeOn(0, {2}) + "at 9000 shot later.png\nat 20000 quit\n");
  EXPECT_EQ(trace.back(), "msgbox \"Exception Error\" \"Can't Load Hole [2]\" -> abort");
  EXPECT_FALSE(fs::exists(dir / "later.png"));  // the game had ended by then
}

TEST_F(GolfRound, WithPickUpUntickedAPersonPlaysOnToFifteenStrokesInsteadOfPickingUpAtParPlusFive) {
  const std::string untick = TogglePickUp(9000);
  const std::string hole = PracticeOn(0, {3});  // par 5
  const std::vector<std::string> picked = Run(hole + FeebleSwings(10000, 40) + "at 130000 quit\n");
  EXPECT_EQ(Starting(picked, "holeout "),
            std::vector<std::string>{"holeout hole 3 player 0 \"default\" strokes 10 par 5 \"PICKED UP (10)\""});
  const std::vector<std::string> played = Run(hole + untick + FeebleSwings(10000, 40) + "at 130000 quit\n");
  EXPECT_EQ(Starting(played, "options "),
            std::vector<std::string>{"options applied: sound on, swing help on, pick up off"});
  EXPECT_EQ(Starting(played, "holeout "),
            std::vector<std::string>{"holeout hole 3 player 0 \"default\" strokes 15 par 5 \"HOLE OVER (15)\""});
  EXPECT_EQ(Starting(played, "rest hole 3 ").size(), 15u);
  EXPECT_EQ(Starting(played, "round end"), std::vector<std::string>{"round end player 0 \"default\" total 15"});
}

TEST_F(GolfRound, TapsAnywhereAtAnyTimeNeverCrashOrHangTheRound) {
  // Two players on the first course, then taps at random places and times
  // (menu, prompts, panel, meter, view), keys held, and the window closed
  // while a ball may be in the air.
  std::string script = Tap(3100, 120, 285) + Tap(5000, 190, 300) + Tap(6600, 160, 105) + Tap(7200, 190, 300);
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<int>((seed >> 8) % n);
  };
  int t = 9000;
  for (int i = 0; i < 400; ++i) {
    t += 20 + next(400);
    // Keep clear of the exit and main-menu items so the round goes on.
    int x = next(240), y = next(320);
    if (x > 110 && x < 190 && (y > 260 && y < 300)) y -= 60;
    script += "at " + std::to_string(t) + " down " + std::to_string(x) + " " + std::to_string(y) + "\n";
    if (next(3) != 0)
      script += "at " + std::to_string(t + next(300)) + " up " + std::to_string(x) + " " + std::to_string(y) + "\n";
    if (i % 50 == 0) script += "at " + std::to_string(t) + " key up down\n";
  }
  script += "at " + std::to_string(t + 500) + " quit\n";
  // Events must come in time order.
  std::vector<std::pair<int, std::string>> events;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) events.emplace_back(std::stoi(line.substr(3)), line);
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string sorted;
  for (const auto& e : events) sorted += e.second + "\n";
  const std::vector<std::string> trace = Run(sorted);
  ExpectWellFormed(trace);
  EXPECT_GE(Starting(trace, "screen 1 -> 3").size(), 1u);
  EXPECT_GE(Starting(trace, "shot hole 1 ").size(), 1u);
}

}  // namespace
