// The golfer figure as a player sees it: the real game headless on hole 1
// of the first course, pictures taken while the player aims, while the
// idle pose comes and through a swing. The figure is found by its red
// shirt and arms; a pose shows as a change of that shape where it stands.
#include <set>
#include <utility>

#include "tests/platform/support/game_run_fixture.h"
#include "tests/platform/support/png_read.h"
#include "tests/screens/golf/scripted_human.h"

namespace {

using Mask = std::set<std::pair<int, int>>;

std::string Shot(int at, const std::string& name) { return "at " + std::to_string(at) + " shot " + name + "\n"; }

// The red of the shirt, also under the swing meter's shade.
bool Red(unsigned rgb) {
  const unsigned r = rgb >> 16, g = (rgb >> 8) & 255, b = rgb & 255;
  return r > 80 && r > 2 * g && r > 2 * b;
}

struct Box {
  int left, top, right, bottom;
};

// The view above the panel buttons, around the middle where the ball lies.
constexpr Box kSearch{40, 150, 200, 256};

Mask RedIn(const PngImage& image, Box box) {
  Mask m;
  for (int y = box.top; y < box.bottom && y < image.height; ++y)
    for (int x = box.left; x < box.right && x < image.width; ++x)
      if (Red(image.Pixel(x, y))) m.insert({x, y});
  return m;
}

size_t Differ(const Mask& a, const Mask& b) {
  size_t n = 0;
  for (const auto& p : a) n += b.count(p) == 0;
  for (const auto& p : b) n += a.count(p) == 0;
  return n;
}

class GolferFigureRun : public GameRunTest {
 protected:
  Mask Figure(const std::string& name, Box box) {
    PngImage image;
    EXPECT_TRUE(ReadPng((dir / name).string(), &image)) << name;
    return RedIn(image, box);
  }
};

// Shapes of the figure that differ from the address and from each other.
int DistinctPoses(const std::vector<Mask>& frames, const Mask& address, size_t figurePixels) {
  std::vector<Mask> seen;
  for (const Mask& m : frames) {
    if (m.size() < figurePixels || Differ(m, address) < 20) continue;  // gone from view, or the address
    bool known = false;
    for (const Mask& s : seen) known = known || Differ(m, s) < 10;
    if (!known) seen.push_back(m);
  }
  return static_cast<int>(seen.size());
}

TEST_F(GolferFigureRun, TheFigureStandsBesideTheBallTakesItsIdlePoseAndSwings) {
  // Practice, the first course's hole 1; the turn begins at about 6.3 s.
  std::string script = Tap(3100, 120, 309) + Tap(4000, 44, 225) + Tap(4200, 190, 300) + Tap(6200, 190, 300);
  script += Shot(8000, "aim.png");
  for (int t = 9000; t <= 10300; t += 100) script += Shot(t, "idle-" + std::to_string(t) + ".png");
  script += Tap(10400, 175, 305) + Tap(10700, 120, 150) + Tap(11650, 120, 150);  // arm, meter, power
  for (int t = 11700; t <= 13200; t += 20) script += Shot(t, "swing-" + std::to_string(t) + ".png");
  script += "at 13400 quit\n";
  const std::vector<std::string> trace = Run(script);
  ASSERT_EQ(Starting(trace, "shot hole 1 player 0 ").size(), 1u);

  // Aiming: the figure stands just left of the ball, whose line to the aim
  // runs up the middle of the player view.
  const Mask searched = Figure("aim.png", kSearch);
  ASSERT_GE(searched.size(), 100u) << "no figure in the player view";
  int left = kSearch.right, right = kSearch.left, top = kSearch.bottom, bottom = kSearch.top;
  for (const auto& [x, y] : searched) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  EXPECT_GT(left, 70);
  EXPECT_LT(right, 120);
  // Where the figure stands, wide enough for the arms and the club.
  const Box stand{left - 25, top - 12, right + 25, bottom + 1};
  const Mask address = Figure("aim.png", stand);
  const size_t figurePixels = address.size() * 2 / 3;

  std::vector<Mask> idle;
  for (int t = 9000; t <= 10300; t += 100) idle.push_back(Figure("idle-" + std::to_string(t) + ".png", stand));
  EXPECT_EQ(DistinctPoses(idle, address, figurePixels), 1) << "the idle pose, once, and the address around it";
  EXPECT_LE(Differ(idle.front(), address), 5u);
  EXPECT_LE(Differ(idle.back(), address), 5u);

  std::vector<Mask> swing;
  for (int t = 11700; t <= 13200; t += 20) swing.push_back(Figure("swing-" + std::to_string(t) + ".png", stand));
  EXPECT_LE(Differ(swing.front(), address), 5u) << "the address while the meter runs";
  EXPECT_GE(DistinctPoses(swing, address, figurePixels), 3)
      << "takeaway, top and downswing before the view follows the ball";
}

}  // namespace
