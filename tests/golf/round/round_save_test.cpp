// A round saved and put back goes on exactly where it was: the play of the
// current hole, the totals without it, the practice list, the scoring mode
// and the computers' levels; an older saved game (no extra block) plays the
// current hole again without counting it twice; a damaged one comes back
// within the round's bounds. And which finished rounds are rounds for the
// records.
#include <gtest/gtest.h>

#include <cmath>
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

struct SaveFixture {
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

void Prepare(SaveFixture* f, const RoundSetup& s) {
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
  SaveFixture unbroken;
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
  SaveFixture resumed;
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
  SaveFixture f;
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
  SaveFixture f;
  Prepare(&f, s);
  ASSERT_TRUE(BeginRound(&f.r));
  ASSERT_EQ(f.r.game.hole, 3);
  SavedRound saved{};
  SaveRoundState(f.r, &saved);

  SaveFixture resumed;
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

  SaveFixture f;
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

// A saved game is outside bytes: holes, players, the practice list, flags
// and positions that are out of range or no number come back within the
// round's bounds, and an older file's player table is read up to its first
// empty name.
// A fresh two-person round of the three holes on hole 2, saved.
SavedRound Saved() {
  SaveFixture f;
  Prepare(&f, TwoHumans());
  f.r.game.hole = 2;
  f.r.game.currentPlayer = 0;
  SavedRound out;
  SaveRoundState(f.r, &out);
  return out;
}

GameState Restored(const SavedRound& s, RoundPlayers* table = nullptr) {
  RoundPlayers none{};
  RoundState r{};
  RestoreRoundState(s, kTablePars, table != nullptr ? table : &none, &r);
  return r.game;
}

TEST(DamagedSave, TheHoleAndThePlayerToMoveComeBackWithinTheRound) {
  const struct {
    uint32_t hole;
    int8_t player;
    int wantHole, wantPlayer;
  } cases[] = {{2, 1, 2, 1}, {3, 0, 3, 0}, {0, 1, 1, 1}, {4, 1, 1, 1}, {2, 2, 2, -1}, {2, 7, 2, -1}, {2, -3, 2, -1}};
  for (const auto& c : cases) {
    SavedRound s = Saved();
    s.currentHole = c.hole;
    s.extra.currentPlayer = c.player;
    const GameState g = Restored(s);
    EXPECT_EQ(g.hole, c.wantHole) << c.hole;
    EXPECT_EQ(g.currentPlayer, c.wantPlayer) << static_cast<int>(c.player);
  }
}

TEST(DamagedSave, APracticeListLongerThanTheRoundTakesAtMostEighteenHoles) {
  SavedRound s = Saved();
  s.extra.practice = 1;
  s.extra.holeListCount = 200;
  std::memset(s.extra.holeList, 2, sizeof s.extra.holeList);
  std::memset(s.extra.teeOrder, 1, sizeof s.extra.teeOrder);  // hole numbers too, right after the list
  const GameState g = Restored(s);
  EXPECT_EQ(g.practice, 1);
  EXPECT_EQ(g.holeListCount, kRoundMaxHoles);
  EXPECT_EQ(g.holeCount, kRoundMaxHoles);
  // A list of two holes takes two, whatever follows them.
  s.extra.holeListCount = 2;
  s.extra.holeList[0] = 3;
  const GameState two = Restored(s);
  EXPECT_EQ(two.holeListCount, 2);
  EXPECT_EQ(two.holeList[0], 3);
  EXPECT_EQ(two.holeList[1], 2);
}

// 1-4 players; a par above 9 is 9, and the course ends at its first par 0.
TEST(DamagedSave, PlayersAndParsComeBackWithinTheirRanges) {
  const struct {
    uint32_t count;
    int players;
  } cases[] = {{0, 1}, {1, 1}, {4, 4}, {7, 4}};
  for (const auto& c : cases) {
    SavedRound s = Saved();
    s.playerCount = c.count;
    EXPECT_EQ(Restored(s).playerCount, c.players) << c.count;
  }
  const uint32_t pars[18] = {12, 4, 0, 5};
  RoundPlayers none{};
  RoundState r{};
  RestoreRoundState(Saved(), pars, &none, &r);
  EXPECT_EQ(r.game.courseHoles, 2);
  EXPECT_EQ(r.game.par[0], 9);
  EXPECT_EQ(r.game.par[1], 4);
  EXPECT_EQ(r.game.par[3], 0);
}

TEST(DamagedSave, PickedUpHolesAreOneOrZero) {
  SavedRound s = Saved();
  s.extra.players[0].pickedUp[0] = 1;
  s.extra.players[0].pickedUp[1] = 0;
  s.extra.players[0].pickedUp[2] = 7;
  const GameState g = Restored(s);
  EXPECT_EQ(g.players[0].pickedUp[0], 1);
  EXPECT_EQ(g.players[0].pickedUp[1], 0);
  EXPECT_EQ(g.players[0].pickedUp[2], 1);
}

// A ball position with any coordinate no number: the player starts the hole
// again from the tee; a previous position so damaged is the ball's.
TEST(DamagedSave, ABallThatIsNoNumberGoesBackToTheTee) {
  for (int axis = 0; axis < 3; ++axis) {
    SavedRound s = Saved();
    SavedPlayerExtra& p = s.extra.players[0];
    p.strokes = 3;
    p.prevStrokes = 2;
    const float ball[3] = {5, 1, -120}, prev[3] = {4, 1, -60};
    std::memcpy(p.ball, ball, sizeof ball);
    std::memcpy(p.prevBall, prev, sizeof prev);
    p.prevBall[axis] = NAN;
    GameState g = Restored(s);
    EXPECT_EQ(g.players[0].strokes, 3) << axis;
    EXPECT_EQ(g.players[0].prevBall, (Vec3{5, 1, -120})) << axis;
    p.ball[axis] = NAN;
    g = Restored(s);
    EXPECT_EQ(g.players[0].strokes, 0) << axis;
    EXPECT_EQ(g.players[0].prevStrokes, 0) << axis;
    EXPECT_EQ(g.players[0].ball, (Vec3{0, 0, 0})) << axis;
  }
}

// The saved game keeps the view as its number; 1-3 and 7 come back, any
// other is view 1.
TEST(DamagedSave, TheViewComesBackOnlyAsOneOfTheRemembered) {
  EXPECT_EQ(kCameraPlayer, 1);
  EXPECT_EQ(kCameraGreen, 7);
  const uint8_t views[][2] = {{1, 1}, {2, 2}, {3, 3}, {7, 7}, {4, 1}, {5, 1}, {8, 1}, {0, 1}};
  for (const auto& v : views) {
    SavedRound s = Saved();
    s.extra.players[1].cameraMode = v[0];
    EXPECT_EQ(Restored(s).players[1].cameraMode, v[1]) << static_cast<int>(v[0]);
  }
}

TEST(DamagedSave, AWindThatIsNoDrawIsSavedAsZero) {
  Hole hole;
  RoundState r{};
  r.hole = &hole;
  hole.wind = {-5, 3, 1439, -1};
  SavedRound s;
  SaveRoundState(r, &s);
  EXPECT_EQ(s.extra.wind[0], 0);
  EXPECT_EQ(s.extra.wind[1], 3);
  EXPECT_EQ(s.extra.wind[2], 1439);
  EXPECT_EQ(s.extra.wind[3], 0);
}

// An older file (no extra block) on hole 2: B's table row counts 4 and 5;
// B's saved total of 3 cannot lose the 5 of the hole played again, so it
// becomes 0. A's row stands after an empty name: the table ends there.
TEST(DamagedSave, AnOlderFilesTableEndsAtItsFirstEmptyName) {
  SavedRound s = Saved();
  s.hasExtra = false;
  s.players[0].totalStrokes = 9;
  s.players[1].totalStrokes = 3;
  RoundPlayers table{};
  table.players[0].name[0] = 'B';
  table.players[0].scores[0] = 4;
  table.players[0].scores[1] = 5;
  table.players[2].name[0] = 'A';
  table.players[2].scores[0] = 6;
  table.players[2].scores[1] = 3;
  const GameState g = Restored(s, &table);
  EXPECT_EQ(g.currentPlayer, -1);
  EXPECT_EQ(g.hole, 2);
  EXPECT_EQ(g.players[1].totalStrokes, 0);
  EXPECT_EQ(g.players[1].holeStrokes[0], 4);
  EXPECT_EQ(g.players[1].holeStrokes[1], 0);
  EXPECT_EQ(table.players[0].scores[1], 0u);
  EXPECT_EQ(g.players[0].totalStrokes, 9);
  EXPECT_EQ(g.players[0].holeStrokes[0], 0);
  EXPECT_EQ(table.players[2].scores[1], 3u);
}

}  // namespace
