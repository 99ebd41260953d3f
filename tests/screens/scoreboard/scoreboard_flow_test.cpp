// The scoreboard over the round and at its end, then the congratulation
// picture and the title; driven by script over the plain stand-in.
#include "tests/screens/support/plain_round.h"

#include <cstdio>
#include <cstring>

#include "game/records/courses/course_identity.h"
#include "game/records/scores/score_files.h"
#include "game/screens/scoreboard/round_link.h"
#include "game/screens/scoreboard/scoreboard_screen.h"

namespace {

using Lines = std::vector<std::string>;

// The round the card shows, as the golf screen would read it.
RoundCard Card;
void ReadTestCard(RoundCard* card) {
  *card = Card;
  card->roundOver = plain::EndOfRound;
}

class ScoreboardTest : public PlainRoundTest {
 protected:
  void SetUp() override {
    PlainRoundTest::SetUp();
    Card = {};
    Card.players = 2;
    Card.currentHole = 5;
    Card.showTotal = true;
    const uint8_t par[kCardHoles] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
    for (int i = 0; i < kCardHoles; ++i) CurrentCourse.pars[i] = par[i];
    std::memcpy(Card.names[0], u"Ann", 8);
    std::memcpy(Card.names[1], u"Bob", 8);
    const uint8_t ann[] = {5, 5, 4, 5};
    const uint8_t bob[] = {3, 4, 2, 5};
    std::memcpy(Card.strokes[0], ann, sizeof ann);
    std::memcpy(Card.strokes[1], bob, sizeof bob);
    RoundCardSource = ReadTestCard;
    ScoreFiles.course = {};
    ScoreFiles.overall = {};
  }
  void TearDown() override {
    RoundCardSource = ReadNoRound;
    CurrentCourse = {};
    PlainRoundTest::TearDown();
  }
};

// Screen places: the arrows beside the name, OK at the bottom, the tabs.
const int kRightArrowX = 200, kLeftArrowX = 39, kArrowY = 55;
const int kOkX = 44, kOkY = 307;
const int kHighTabX = 180, kCardTabX = 60, kTabY = 14;

TEST_F(ScoreboardTest, TheCardOverTheRoundShowsEachPlayerAndReturnsToTheSameRound) {
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuScore)) + "at 600 shot ann.png\n" + Tap(700, kRightArrowX, kArrowY) +
      "at 800 shot bob.png\n" + Tap(900, kRightArrowX, kArrowY) + Tap(1000, kHighTabX, kTabY) +
      "at 1100 shot high.png\n" + Tap(1200, 119, kTabY) +  // neither tab
      "at 1300 shot still-high.png\n" + Tap(1400, kCardTabX, kTabY) + Tap(1500, kLeftArrowX, kArrowY) +
      Tap(1600, kOkX, kOkY) + "at 1800 shot round.png\nat 1900 quit\n");

  EXPECT_EQ(TraceLines("screen "),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 3 mode 0", "screen 3 -> 5 mode 1", "screen 5 -> 3 mode 1"}));
  EXPECT_EQ(TraceLines("scoreboard "),
            (Lines{"scoreboard shown: 2 players, hole 5", "scoreboard player 1", "scoreboard page high scores",
                   "scoreboard page card", "scoreboard player 0", "scoreboard ok: back to the round"}));
  EXPECT_EQ(plain::Enters, 1);
  EXPECT_NE(Shot("ann.png").rgb, Shot("bob.png").rgb);
  EXPECT_NE(Shot("bob.png").rgb, Shot("high.png").rgb);
  EXPECT_EQ(Shot("high.png").rgb, Shot("still-high.png").rgb);
  // Back over the round with the menu still open.
  EXPECT_NE(Shot("round.png").Pixel(60, 100), Rgb(plain::PlainPixel(60, 100)));
  EXPECT_EQ(Shot("round.png").Pixel(10, 150), Rgb(plain::PlainPixel(10, 150)));
}

TEST_F(ScoreboardTest, AtTheRoundsEndOkLeadsToTheCongratulationAndATapToTheTitle) {
  // The card was looked at during the round: at its end the scoreboard
  // shows again without being entered anew.
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuScore)) + Tap(600, kHighTabX, kTabY) + Tap(700, kOkX, kOkY) +
      Tap(800, 215, 308) + EndRound(900) + "at 1000 shot final.png\n" + Tap(1100, kOkX, kOkY) +
      "at 1300 shot congratulation.png\n" + Tap(1400, 120, 160) + "at 1600 quit\n");
  EXPECT_EQ(TraceLines("screen "),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 3 mode 0", "screen 3 -> 5 mode 1", "screen 5 -> 3 mode 1",
                   "screen 3 -> 5 mode 0", "screen 5 -> 6 mode 0", "screen 6 -> 0 mode 0", "screen 0 -> 3 mode 0"}));
  // At the end it kept the page it was left on.
  EXPECT_EQ(TraceLines("scoreboard "), (Lines{"scoreboard shown: 2 players, hole 5", "scoreboard page high scores",
                                              "scoreboard ok: back to the round", "scoreboard ok: congratulation"}));
  EXPECT_EQ(TraceLines("congratulation "),
            (Lines{"congratulation ranking: 0 (0), 1 (0)", "congratulation shown", "congratulation done"}));
  EXPECT_EQ(plain::Leaves, 1);
  EXPECT_EQ(plain::Enters, 2);               // the title started a new round
  EXPECT_EQ(RoundCardSource, &ReadNoRound);  // the ended round was let go
  EXPECT_NE(Shot("final.png").rgb, Shot("congratulation.png").rgb);
}

TEST_F(ScoreboardTest, ACardKeptOverARoundThatWasGivenUpIsLetGoWhenTheNextCardLoads) {
  // The card stays loaded as the saved screen; giving the round up for the
  // title never leaves it. Shown again in the next round, it loads anew
  // (a leak of the old block would show under the address sanitizer).
  Run(OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuScore)) + Tap(600, kOkX, kOkY) + OpenMenu(800) + GiveUp(900) +
      OpenMenu(1200) + Tap(1300, kItemX, ItemY(kMenuScore)) + "at 1500 shot again.png\n" + Tap(1600, kOkX, kOkY) +
      "at 1800 quit\n");
  EXPECT_EQ(TraceLines("screen "),
            (Lines{"screen 0 -> 0 mode 0", "screen 0 -> 3 mode 0", "screen 3 -> 5 mode 1", "screen 5 -> 3 mode 1",
                   "screen 3 -> 0 mode 0", "screen 0 -> 3 mode 0", "screen 3 -> 5 mode 1", "screen 5 -> 3 mode 1"}));
  EXPECT_EQ(TraceLines("scoreboard shown").size(), 2u);
  EXPECT_NE(Shot("again.png").Pixel(120, 100), Rgb(plain::PlainPixel(120, 100)));  // the card, drawn
}

// Pixels of the card in the rectangle (right and bottom exclusive) that
// differ from the plain card beside the grid.
int Drawn(const PngImage& card, int left, int top, int right, int bottom) {
  const unsigned plainCard = card.Pixel(1, 100);
  int drawn = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) drawn += card.Pixel(x, y) != plainCard;
  return drawn;
}

// Pixels of exactly this colour in the rectangle.
int InColour(const PngImage& card, unsigned rgb, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += card.Pixel(x, y) == rgb;
  return n;
}

// The right half of the grid (holes 10-18 with their header) and the left.
constexpr int kRightHalf[4] = {120, 72, 237, 274};
constexpr int kLeftHalf[4] = {4, 72, 118, 274};

TEST_F(ScoreboardTest, ANineHoleCourseShowsOnlyItsNineHoles) {
  const std::string look = OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuScore)) + "at 600 shot card.png\nat 700 quit\n";
  Run(look);
  const PngImage eighteen = Shot("card.png");
  EXPECT_GT(Drawn(eighteen, kRightHalf[0], kRightHalf[1], kRightHalf[2], kRightHalf[3]), 1000);
  for (int i = 9; i < kCardHoles; ++i) CurrentCourse.pars[i] = 0;
  Run(look);
  const PngImage nine = Shot("card.png");
  EXPECT_EQ(Drawn(nine, kRightHalf[0], kRightHalf[1], kRightHalf[2], kRightHalf[3]), 0);
  EXPECT_EQ(Drawn(nine, kLeftHalf[0], kLeftHalf[1], kLeftHalf[2], kLeftHalf[3]),
            Drawn(eighteen, kLeftHalf[0], kLeftHalf[1], kLeftHalf[2], kLeftHalf[3]));
}

TEST_F(ScoreboardTest, AMatchCardMarksEachHoleWonLostOrHalvedAndSaysHowTheMatchStands) {
  const std::string look = OpenMenu(300) + Tap(400, kItemX, ItemY(kMenuScore)) + "at 600 shot card.png\nat 700 quit\n";
  Run(look);
  const PngImage stroke = Shot("card.png");
  Card.match = true;
  std::memcpy(Card.marks[0], "WLH ", 4);
  std::snprintf(Card.matchLine[0], kCardMatchChars, "Match: A/S");
  Run(look);
  const PngImage match = Shot("card.png");
  // Hole k's row is 20 pixels from y 93; the marks sit right in the strokes
  // column (86-118): green won, blue lost, grey halved.
  const unsigned won = Rgb(0x0400), lost = Rgb(0x001F), halved = Rgb(0x8410);
  const int markLeft = 100, markRight = 118;
  EXPECT_GT(InColour(match, won, markLeft, 94, markRight, 113), 0);
  EXPECT_GT(InColour(match, lost, markLeft, 114, markRight, 133), 0);
  EXPECT_GT(InColour(match, halved, markLeft, 134, markRight, 153), 0);
  EXPECT_EQ(Drawn(match, markLeft, 174, markRight, 193), Drawn(stroke, markLeft, 174, markRight, 193));  // hole 5: none
  for (const unsigned colour : {won, lost, halved})
    EXPECT_EQ(InColour(stroke, colour, markLeft, 94, markRight, 274), 0);
  // The line under the grid, where the stroke play card has nothing.
  int changed = 0;
  for (int y = 275; y < 288; ++y)
    for (int x = 4; x < 236; ++x) changed += match.Pixel(x, y) != stroke.Pixel(x, y);
  EXPECT_GT(changed, 20);
}

}  // namespace
