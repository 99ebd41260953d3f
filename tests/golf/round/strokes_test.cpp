// Strokes, penalties, the mulligan and the pick-up rule.
#include <gtest/gtest.h>

#include "game/golf/round/strokes.h"

namespace {

// Every seat from 1 up is flagged absent, so only seat 0 takes part in the round.
GameState OnePlayer() {
  GameState g{};
  g.playerCount = 1;
  for (int i = 1; i < kRoundPlayers; ++i) g.players[i].flags = kPlayerAbsent;
  return g;
}

// After a penalty, the mulligan removes the penalty stroke but keeps the shot's stroke, so the
// count goes from 2 to 1; the ball returns to z -100, where it lay before the drop.
TEST(Mulligan, AfterAShotIntoWaterThePenaltyGoesAndTheShotsStrokeStays) {
  GameState g = OnePlayer();
  PlayerRecord& p = g.players[0];
  p.ball = {1, 0, -100};
  AddStroke(&p);          // the shot
  p.ball = {5, 0, -150};  // dropped beside the water
  AddPenalty(&p);
  EXPECT_EQ(p.strokes, 2);
  ASSERT_TRUE(TakeMulligan(&g));
  EXPECT_EQ(p.strokes, 1);
  EXPECT_EQ(p.ball.z, -100);
}

// With no penalty the shot itself is undone: the count returns to 0 and the ball returns to z 0,
// where it sat when AddStroke ran.
TEST(Mulligan, AnOrdinaryShotIsTakenBack) {
  GameState g = OnePlayer();
  PlayerRecord& p = g.players[0];
  AddStroke(&p);
  p.ball = {0, 0, -200};
  ASSERT_TRUE(TakeMulligan(&g));
  EXPECT_EQ(p.strokes, 0);
  EXPECT_EQ(p.ball.z, 0);
}

// The mulligan is refused in three cases: no stroke taken yet, the player has holed out, and two
// players are in the round; the last check shows that a refusal leaves the stroke count unchanged.
TEST(Mulligan, IsRefusedWithTwoPlayersAfterHoleOutAndBeforeAnyStroke) {
  GameState g = OnePlayer();
  EXPECT_FALSE(TakeMulligan(&g));  // no stroke yet
  AddStroke(&g.players[0]);
  g.players[0].flags |= kPlayerHoledOut;
  EXPECT_FALSE(TakeMulligan(&g));
  g.players[0].flags = 0;
  g.playerCount = 2;
  EXPECT_FALSE(TakeMulligan(&g));
  EXPECT_EQ(g.players[0].strokes, 1);
}

// On par 5, nine strokes do not force a pick-up but the tenth (par + 5) does; once the player has
// holed out, a pick-up is never forced.
TEST(PickUp, APlayerPicksUpAtFiveOverParAndTheScoreFitsItsFlagBits) {
  PlayerRecord p{};
  for (int i = 0; i < 9; ++i) AddStroke(&p);
  EXPECT_FALSE(MustPickUp(p, 5));
  AddStroke(&p);
  EXPECT_TRUE(MustPickUp(p, 5));
  EXPECT_LE(PickUpStrokes(5), kHoleStrokeBits);
  p.flags |= kPlayerHoledOut;
  EXPECT_FALSE(MustPickUp(p, 5));
}

// The limit is par + 5 unless the round has kRoundPlayOut and the player is not a computer, in
// which case it is 15; kind 2 shows that a player other than kKindHuman also counts as a person.
TEST(PickUp, APersonPlaysOnToFifteenStrokesOnlyWhenHolesArePlayedOut) {
  const struct {
    uint32_t kind, roundFlags;
    int par, limit;
  } cases[] = {
      {kKindHuman, 0, 4, 9},                   // picked up at par + 5
      {kKindHuman, kRoundPlayOut, 4, 15},      // played out
      {kKindHuman, kRoundPlayOut, 3, 15},      //   on any par
      {kKindComputer, kRoundPlayOut, 4, 9},    // computers always pick up
      {kKindComputer, 0, 5, 10},
      {2, kRoundPlayOut, 4, 15},               // a person over the network
  };
  for (const auto& c : cases) {
    GameState g{};
    g.flags = c.roundFlags;
    PlayerRecord p{};
    p.flags = c.kind;
    EXPECT_EQ(HoleStrokeLimit(g, p, c.par), c.limit) << c.kind << " " << c.roundFlags << " par " << c.par;
    // One stroke short of the limit must not count as reached, while exactly the limit does, so
    // the limit is inclusive.
    p.strokes = static_cast<uint16_t>(c.limit - 1);
    EXPECT_FALSE(ReachedStrokeLimit(p, c.limit));
    p.strokes = static_cast<uint16_t>(c.limit);
    EXPECT_TRUE(ReachedStrokeLimit(p, c.limit));
  }
}

}  // namespace
