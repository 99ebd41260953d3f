// A round saved and put back goes on exactly where it was: the play of the
// current hole, the totals without it, the practice list, the scoring mode
// and the computers' levels; an older saved game (no extra block) plays the
// current hole again without counting it twice. And which finished rounds
// are rounds for the records.
#include <gtest/gtest.h>

#include <cstring>

#include "game/golf/round/round_flow.h"
#include "game/golf/round/round_input.h"
#include "game/golf/round/round_result.h"
#include "game/golf/round/round_save.h"
#include "game/golf/round/shot_state.h"
#include "platform/ce/random.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

constexpr uint8_t kPars[3] = {4, 3, 5};
constexpr uint32_t kTablePars[18] = {4, 3, 5};

struct Fixture {
  Hole hole;
  RoundState r{};
};

RoundSetup TwoHumans() {
  RoundSetup s{};
  s.playerCount = 2;
  s.holeCount = 3;
  for (int i = 0; i < 2; ++i) {
    s.players[i].kind = kKindHuman;
    s.players[i].name[0] = static_cast<ce::WCHAR>('A' + i);
    s.players[i].profile = &kPlayerProfiles[i];
  }
  return s;
}

void Prepare(Fixture* f, const RoundSetup& s) {
  f->r.hole = &f->hole;
  f->r.hooks.loadHole = BareHole;
  f->r.swingScheme = kSchemeClassic;
  SetUpRound(&f->r, s, kPars, 3);
}

// Steps the round with swing taps until `done` or the round ends.
template <typename Done>
void PlayUntil(RoundState* r, Done done, int cap = 100000) {
  uint32_t now = 1000;
  for (int frames = 0; frames < cap && !r->game.roundOver && !done(*r); ++frames, now += 32) {
    if (r->game.shot == ShotState::Aiming && r->game.currentPlayer >= 0) {
      r->swingArmed = true;
      RoundSwingInput(r, true, now);
    } else if (r->game.shot == ShotState::Swinging && frames % 20 == 0) {
      RoundSwingInput(r, true, now);
    }
    RoundStep(r, now);
  }
}

bool Never(const RoundState&) { return false; }

// On hole 2 one of the two has finished the hole, the other, to play now,
// has not.
bool OneFinishedHoleTwo(const RoundState& r) {
  const GameState& g = r.game;
  const int other = g.currentPlayer;
  if (g.hole != 2 || g.shot != ShotState::Aiming || other < 0 || other > 1) return false;
  return (g.players[1 - other].flags & kPlayerHoledOut) && g.players[other].strokes > 0;
}

void ExpectSameRound(const GameState& a, const GameState& b) {
  for (int i = 0; i < 2; ++i) {
    const PlayerRecord& p = a.players[i];
    const PlayerRecord& q = b.players[i];
    EXPECT_EQ(p.totalStrokes, q.totalStrokes) << i;
    EXPECT_EQ(std::memcmp(p.holeStrokes, q.holeStrokes, sizeof p.holeStrokes), 0) << i;
    EXPECT_EQ(std::memcmp(p.holeFlags, q.holeFlags, sizeof p.holeFlags), 0) << i;
    EXPECT_EQ(p.drives, q.drives) << i;
    EXPECT_EQ(p.putts, q.putts) << i;
    EXPECT_EQ(p.longestDrive, q.longestDrive) << i;
    EXPECT_EQ(ScoreAgainstPar(p), ScoreAgainstPar(q)) << i;
  }
}

TEST(RoundSave, ARoundSavedMidHoleAndPutBackFinishesAsTheUnbrokenRound) {
  ce::SeedRandom(3);
  Fixture unbroken;
  Prepare(&unbroken, TwoHumans());
  ASSERT_TRUE(BeginRound(&unbroken.r));
  PlayUntil(&unbroken.r, OneFinishedHoleTwo);
  ASSERT_TRUE(OneFinishedHoleTwo(unbroken.r));
  const int playing = unbroken.r.game.currentPlayer;
  const int finished = 1 - playing;
  const int hole2 = unbroken.r.game.players[finished].holeStrokes[1];
  ASSERT_GT(hole2, 0);

  SavedRound saved{};
  SaveRoundState(unbroken.r, &saved);
  // The stored total leaves out the hole in play.
  EXPECT_EQ(saved.players[finished].totalStrokes,
            unbroken.r.game.players[finished].totalStrokes - static_cast<uint32_t>(hole2));

  // A new start of the game: the round as set up, then the saved game.
  Fixture resumed;
  Prepare(&resumed, RoundSetup{});
  RoundPlayers table{};
  ASSERT_TRUE(RestoreRoundState(saved, kTablePars, &table, &resumed.r));
  ASSERT_TRUE(ResumeHole(&resumed.r));
  EXPECT_EQ(resumed.r.game.hole, 2);
  EXPECT_EQ(resumed.r.game.currentPlayer, playing);
  EXPECT_EQ(resumed.r.game.players[playing].strokes, unbroken.r.game.players[playing].strokes);
  EXPECT_EQ(resumed.r.game.players[playing].ball.z, unbroken.r.game.players[playing].ball.z);
  ExpectSameRound(unbroken.r.game, resumed.r.game);

  PlayUntil(&unbroken.r, Never);
  PlayUntil(&resumed.r, Never);
  ASSERT_TRUE(unbroken.r.game.roundOver);
  ASSERT_TRUE(resumed.r.game.roundOver);
  ExpectSameRound(unbroken.r.game, resumed.r.game);
}

TEST(RoundSave, AShotInFlightIsSavedAsNotYetPlayed) {
  ce::SeedRandom(4);
  Fixture f;
  Prepare(&f, TwoHumans());
  ASSERT_TRUE(BeginRound(&f.r));
  PlayUntil(&f.r, [](const RoundState& r) { return r.game.shot == ShotState::Flight && r.impact; });
  ASSERT_EQ(f.r.game.shot, ShotState::Flight);
  const PlayerRecord& p = f.r.game.players[f.r.game.currentPlayer];
  SavedRound saved{};
  SaveRoundState(f.r, &saved);
  const SavedPlayerExtra& x = saved.extra.players[f.r.game.currentPlayer];
  EXPECT_EQ(x.strokes, p.strokes - 1);
  EXPECT_EQ(x.ball[2], p.prevBall.z);
}

TEST(RoundSave, APracticeRoundComesBackOnItsHoleWithItsListAndModes) {
  RoundSetup s = TwoHumans();
  s.practice = 1;
  s.playerCount = 1;
  s.holeCount = 2;
  s.holes[0] = 3;
  s.holes[1] = 1;
  s.scoringMode = kMatchPlay;
  s.players[0].kind = kKindComputer;
  s.players[0].controlLevel = 4;
  Fixture f;
  Prepare(&f, s);
  ASSERT_TRUE(BeginRound(&f.r));
  ASSERT_EQ(f.r.game.hole, 3);
  SavedRound saved{};
  SaveRoundState(f.r, &saved);

  Fixture resumed;
  Prepare(&resumed, RoundSetup{});
  RoundPlayers table{};
  ASSERT_TRUE(RestoreRoundState(saved, kTablePars, &table, &resumed.r));
  const GameState& g = resumed.r.game;
  EXPECT_EQ(g.hole, 3);
  EXPECT_EQ(g.practice, 1);
  ASSERT_EQ(g.holeListCount, 2);
  EXPECT_EQ(g.holeList[0], 3);
  EXPECT_EQ(g.holeList[1], 1);
  EXPECT_EQ(g.scoringMode, kMatchPlay);
  EXPECT_EQ(g.players[0].controlLevel, 4u);
  EXPECT_EQ(g.players[0].flags & kPlayerKindMask, kKindComputer);
  EXPECT_FALSE(CountsAsRound(g));
}

TEST(RoundSave, AnOlderSavedGameCountsTheHoleInPlayOnceAndPlaysItAgain) {
  // Written before the extra block: A's total 9 holds hole 2 (5 strokes),
  // which the table has too; B is still on hole 2.
  SavedRound old{};
  old.playerCount = 2;
  old.holes = 3;
  old.currentHole = 2;
  old.players[0] = {kKindHuman, 9, u"A", 1.1f, 0, 3, 2};
  old.players[1] = {kKindHuman, 6, u"B", 1.1f, 0, 2, 2};
  RoundPlayers table{};
  std::memcpy(table.players[0].name, u"A", 4);
  table.players[0].scores[0] = 4;
  table.players[0].scores[1] = 5;
  std::memcpy(table.players[1].name, u"B", 4);
  table.players[1].scores[0] = 6;

  Fixture f;
  Prepare(&f, RoundSetup{});
  EXPECT_FALSE(RestoreRoundState(old, kTablePars, &table, &f.r));
  EXPECT_EQ(f.r.game.players[0].totalStrokes, 4);
  EXPECT_EQ(table.players[0].scores[1], 0u);
  EXPECT_EQ(f.r.game.players[0].holeStrokes[1], 0);
  EXPECT_EQ(f.r.game.players[1].totalStrokes, 6);
  EXPECT_EQ(ScoreAgainstPar(f.r.game.players[0]), 0);
  EXPECT_EQ(f.r.game.hole, 2);
}

TEST(RoundResult, OnlyARoundOverEveryHoleOfItsCourseIsARoundForTheRecords) {
  struct Case {
    uint8_t practice;
    uint32_t flags;
    uint8_t holeCount;
    int unplayed;  // a hole (1-9) nobody scored on, 0 for none
    bool counts;
  };
  const Case cases[] = {
      {0, 0, 9, 0, true},                   // the whole course
      {1, 0, 1, 0, false},                  // one practice hole
      {1, 0, 9, 0, false},                  // every hole, but as practice
      {0, kRoundCustomHoles, 3, 0, false},  // three holes of nine
      {0, 0, 9, 9, false},                  // the last hole would not load
      {0, 0, 9, 1, false},                  // nor the first
  };
  for (const Case& c : cases) {
    GameState g{};
    g.courseHoles = 9;
    g.practice = c.practice;
    g.flags = c.flags;
    g.holeCount = c.holeCount;
    g.players[1].flags = kPlayerAbsent;
    for (int h = 0; h < 9; ++h) {
      g.players[0].holeStrokes[h] = h + 1 == c.unplayed ? 0 : 4;
      g.players[1].holeStrokes[h] = 4;  // an absent slot scores nothing
    }
    EXPECT_EQ(CountsAsRound(g), c.counts) << int(c.practice) << " " << c.flags << " " << int(c.holeCount) << " "
                                          << c.unplayed;
  }
}

}  // namespace
