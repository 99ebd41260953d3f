// Golf order: tee order first, then the farthest from the cup.
#include <gtest/gtest.h>

#include "game/golf/round/turn_order.h"

namespace {

GameState Players(int n) {
  GameState g{};
  g.playerCount = static_cast<uint8_t>(n);
  for (int i = n; i < kRoundPlayers; ++i) g.players[i].flags = kPlayerAbsent;
  ResetTeeOrder(&g);
  return g;
}

TEST(TurnOrder, PlayersTeeOffInPlayerOrderThenTheFarthestPlays) {
  GameState g = Players(3);
  const Vec3 cup{0, 0, -300};
  EXPECT_EQ(NextPlayer(&g, cup), 0);
  EXPECT_EQ(NextPlayer(&g, cup), 1);
  EXPECT_EQ(NextPlayer(&g, cup), 2);
  g.players[0].ball = {0, 0, -100};
  g.players[1].ball = {0, 0, -250};
  g.players[2].ball = {0, 0, -200};
  EXPECT_EQ(NextPlayer(&g, cup), 0);
  g.players[0].ball = {0, 0, -280};
  EXPECT_EQ(NextPlayer(&g, cup), 2);
}

// A tee order entry of 0 (a damaged saved game) has no tee shot left: the
// farthest plays, and the round never sticks on that player.
TEST(TurnOrder, AZeroInTheTeeOrderIsATeeShotAlreadyPlayed) {
  GameState g = Players(2);
  g.teeOrder[0] = 0;
  g.teeOrder[1] = 0;
  const Vec3 cup{0, 0, -300};
  g.players[0].ball = {0, 0, -250};
  g.players[1].ball = {0, 0, -100};
  EXPECT_EQ(NextPlayer(&g, cup), 1);
  EXPECT_EQ(g.teeOrder[1], 0);
}

TEST(TurnOrder, EqualDistancesGiveTheLowerIndex) {
  GameState g = Players(4);
  for (int i = 0; i < 4; ++i) NextPlayer(&g, {0, 0, 0});
  g.players[0].ball = {0, 0, -10};
  g.players[1].ball = {0, 0, 30};
  g.players[2].ball = {30, 0, 0};
  g.players[3].ball = {0, 0, -30};
  EXPECT_EQ(NextPlayer(&g, {0, 0, 0}), 1);
}

TEST(TurnOrder, HoledOutAndAbsentPlayersAreSkippedAndTheHoleEnds) {
  GameState g = Players(2);
  g.players[0].flags |= kPlayerHoledOut;
  EXPECT_EQ(NextPlayer(&g, {0, 0, 0}), 1);
  g.players[1].flags |= kPlayerHoledOut;
  EXPECT_EQ(NextPlayer(&g, {0, 0, 0}), -1);
}

}  // namespace
