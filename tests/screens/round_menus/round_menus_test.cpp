// The menus in a real round, as a user meets them: `cedev init`, then the
// game under a script through practice set-up onto a hole; the trace tells
// the path, the pictures and the captured sound tell the rest.
#include <cstdint>
#include <fstream>
#include <iterator>

#include "tests/platform/support/game_run_fixture.h"
#include "tests/platform/support/png_read.h"

namespace {

using Lines = std::vector<std::string>;

// A press and a release 50 ms later.
std::string Tap(int at, int x, int y) {
  const std::string point = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
  return "at " + std::to_string(at) + " down" + point + "at " + std::to_string(at + 50) + " up" + point;
}
std::string Shot(int at, const std::string& name) { return "at " + std::to_string(at) + " shot " + name + "\n"; }

// Practice on the first course's third hole; the round is on by 9 s.
const std::string kPracticeHole = Tap(3100, 120, 309) + Tap(4000, 86, 228) + Tap(4200, 190, 300) + Tap(5500, 190, 300);

// The golf screen's menu button, and the menu's rows (22 high from y = 57,
// the sub-menus' from their parent's row).
std::string MenuButton(int at) { return Tap(at, 215, 308); }
std::string Item(int at, int row) { return Tap(at, 120, 68 + 22 * row); }
std::string ViewItem(int at, int row) { return Tap(at, 200, 142 + 22 * row); }
std::string SwingItem(int at, int row) { return Tap(at, 200, 164 + 22 * row); }
enum { kAbout, kOptions, kMulligan, kView, kSwing, kSave, kScore, kMainMenu, kPause, kExit };

class RoundMenus : public GameRunTest {
 protected:
  PngImage Picture(const std::string& name) const {
    PngImage image;
    EXPECT_TRUE(ReadPng((dir / name).string(), &image)) << name;
    return image;
  }
  // Runs with the sound captured (`--wav`); the samples come back, 16-bit mono.
  std::vector<int16_t> RunWithSound(const std::string& script, Lines* trace, uint32_t* rate) {
    const std::filesystem::path scriptFile = dir / "sound-script.txt";
    const std::filesystem::path traceFile = dir / "sound-trace.txt";
    const std::filesystem::path wav = dir / "sound.wav";
    std::ofstream(scriptFile) << script;
    std::filesystem::remove(traceFile);
    std::filesystem::remove(wav);
    EXPECT_EQ(RunCommand(cedev + " run --device " + device.string() + " --headless --script " + scriptFile.string() +
                         " --wav " + wav.string() + " --trace " + traceFile.string() + " teeline2"),
              0);
    trace->clear();
    std::ifstream lines(traceFile);
    for (std::string line; std::getline(lines, line);) trace->push_back(line);
    std::ifstream in(wav, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<int16_t> samples;
    if (bytes.size() < 44) return samples;
    *rate = bytes[24] | bytes[25] << 8 | bytes[26] << 16 | static_cast<uint32_t>(bytes[27]) << 24;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
      samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
    return samples;
  }
};

TEST_F(RoundMenus, ViewSwingPauseAndTheCardLeaveTheTurnWhereItWas) {
  const Lines trace = Run(kPracticeHole + Shot(8900, "before.png") +                                          //
                          MenuButton(9000) + Item(9300, kView) + ViewItem(9500, 0) + Shot(9800, "top.png") +  // top
                          MenuButton(10000) + Item(10200, kSwing) + SwingItem(10400, 2) +                     // classic
                          MenuButton(10600) + Item(10800, kView) + ViewItem(11000, 3) +                       // normal
                          Shot(11900, "before-pause.png") + MenuButton(12000) + Item(12200, kPause) +
                          Shot(12400, "paused.png") + Tap(12600, 60, 100) + Shot(12800, "resumed.png") +
                          MenuButton(13000) + Item(13200, kScore) + Shot(13500, "card.png") + Tap(13700, 44, 307) +
                          MenuButton(14000) + Shot(14300, "after-card.png") + "at 14500 quit\n");

  EXPECT_EQ(Starting(trace, "menu "),
            (Lines{"menu open", "menu view opened", "menu view top", "menu close", "menu open", "menu swing opened",
                   "menu swing classic", "menu close", "menu open", "menu view opened", "menu view normal",
                   "menu close", "menu open", "menu pause", "menu close", "menu open", "menu score", "menu close"}));
  EXPECT_EQ(Starting(trace, "screen "),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 1 mode 0", "screen 1 -> 3 mode 0", "screen 3 -> 7 mode 1",
                   "screen 7 -> 3 mode 1", "screen 3 -> 5 mode 1", "screen 5 -> 3 mode 1"}));
  EXPECT_EQ(Starting(trace, "scoreboard "),
            (Lines{"scoreboard shown: 1 players, hole 3", "scoreboard ok: back to the round"}));
  // The same turn throughout: no shot, no second turn.
  EXPECT_EQ(Starting(trace, "shot "), Lines{});
  EXPECT_EQ(Starting(trace, "title \"Teeline2-default's Turn\"").size(), 1u);

  const PngImage before = Picture("before.png");
  EXPECT_NE(Picture("top.png").rgb, before.rgb);
  EXPECT_EQ(Picture("before-pause.png").rgb, before.rgb);  // back in the normal view
  EXPECT_EQ(Picture("resumed.png").rgb, Picture("before-pause.png").rgb);
  EXPECT_NE(Picture("paused.png").rgb, before.rgb);
  EXPECT_NE(Picture("card.png").rgb, before.rgb);
  EXPECT_EQ(Picture("after-card.png").rgb, before.rgb);
}

TEST_F(RoundMenus, WithSoundAndSwingHelpUntickedNothingMoreIsHeardAndTheSwingPanelHasNoHelp) {
  // Both boxes unticked, then the dialog cancelled or applied. The swing
  // is armed (its panel shows the help unless swing help is off) and
  // disarmed; from 12 s on the menu button is pressed again and again:
  // every press ticks, heard unless sound is off.
  std::string ticks;
  for (int at = 12000; at < 20000; at += 400) ticks += MenuButton(at);
  const std::string options =
      kPracticeHole + MenuButton(9000) + Item(9200, kOptions) + Tap(9500, 20, 40) + Tap(9600, 20, 61);
  const std::string rest = MenuButton(10000) + Tap(10300, 175, 305) + Shot(10600, (dir / "panel.png").string()) +
                           Tap(10800, 175, 305) + ticks + "at 20500 quit\n";

  Lines trace;
  uint32_t rate = 0;
  auto heardFrom = [&](const std::vector<int16_t>& samples, int ms) {
    int heard = 0;
    for (size_t i = static_cast<size_t>(ms) * rate / 1000; i < samples.size(); ++i) heard += samples[i] != 0;
    return heard;
  };

  const std::vector<int16_t> cancelled = RunWithSound(options + Tap(9700, 173, 254) + rest, &trace, &rate);
  EXPECT_EQ(Starting(trace, "options "), Lines{"options cancelled: sound on, swing help on, pick up on"});
  const PngImage withHelp = Picture("panel.png");
  ASSERT_EQ(rate, 11025u);
  EXPECT_GT(heardFrom(cancelled, 5000), 0);   // the round's sounds
  EXPECT_GT(heardFrom(cancelled, 12000), 0);  // the ticks

  const std::vector<int16_t> applied = RunWithSound(options + Tap(9700, 117, 254) + rest, &trace, &rate);
  EXPECT_EQ(Starting(trace, "options "), Lines{"options applied: sound off, swing help off, pick up on"});
  EXPECT_EQ(Starting(trace, "screen ").back(), "screen 8 -> 3 mode 1");
  EXPECT_NE(Picture("panel.png").rgb, withHelp.rgb);
  EXPECT_GT(heardFrom(applied, 5000), 0);  // before the options
  EXPECT_EQ(heardFrom(applied, 12000), 0);
}

TEST_F(RoundMenus, APracticeHolePlayedOutShowsTheCardThenTheCongratulationThenTheTitle) {
  // The first shot: while the ball flies the menu button is tapped three
  // times in quick succession (open, closed, open), then pause and resume.
  std::string shots = Tap(9000, 175, 305) + Tap(9300, 120, 150) + Tap(9900, 120, 150) + MenuButton(11000) +
                      MenuButton(11100) + MenuButton(11200) + Item(11400, kPause) + Tap(11700, 60, 100);
  // Then shot after shot: arm the swing, start the meter, mark the power,
  // and skip the flight. The hole is over after at most par + 5 strokes.
  int at = 16000;
  for (int shot = 1; shot < 11; ++shot, at += 5000)
    shots += Tap(at, 175, 305) + Tap(at + 300, 120, 150) + Tap(at + 900, 120, 150) + Tap(at + 2000, 120, 150);
  // The names' button where the card's OK will be, the picture that closes
  // itself, the card, the congratulation.
  at += 500;
  const Lines trace =
      Run(kPracticeHole + shots + Tap(at, 44, 307) + Shot(at + 3500, "card.png") + Tap(at + 3700, 44, 307) +
          Shot(at + 4100, "congratulation.png") + Tap(at + 4300, 120, 160) + Shot(at + 6000, "title.png") + "at " +
          std::to_string(at + 6500) + " quit\n");

  EXPECT_EQ(Starting(trace, "screen "),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 1 mode 0", "screen 1 -> 3 mode 0", "screen 3 -> 7 mode 1",
                   "screen 7 -> 3 mode 1", "screen 3 -> 8 mode 1", "screen 8 -> 3 mode 1", "screen 3 -> 5 mode 0",
                   "screen 5 -> 6 mode 0", "screen 6 -> 0 mode 0"}));
  ASSERT_EQ(Starting(trace, "holeout hole 3").size(), 1u);
  auto first = [&](const std::string& prefix) {
    for (size_t i = 0; i < trace.size(); ++i)
      if (trace[i].rfind(prefix, 0) == 0) return static_cast<int>(i);
    return -1;
  };
  // The ball was in the air through the menu and the pause, and came to rest after.
  EXPECT_EQ(Starting(trace, "menu "), (Lines{"menu open", "menu close", "menu open", "menu pause", "menu close"}));
  EXPECT_LT(first("shot hole 3"), first("menu open"));
  EXPECT_LT(first("screen 7 -> 3 mode 1"), first("rest hole 3"));
  EXPECT_EQ(Starting(trace, "scoreboard "),
            (Lines{"scoreboard shown: 1 players, hole 3, round over", "scoreboard ok: congratulation"}));
  EXPECT_EQ(Starting(trace, "congratulation s"), Lines{"congratulation shown"});
  EXPECT_EQ(Starting(trace, "congratulation d"), Lines{"congratulation done"});
  EXPECT_NE(Picture("card.png").rgb, Picture("congratulation.png").rgb);
  EXPECT_NE(Picture("congratulation.png").rgb, Picture("title.png").rgb);
}

}  // namespace
