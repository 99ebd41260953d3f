// Match play: hole results to standings and results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/golf/round/match_state.h"
#include "game/golf/round/scoring.h"

namespace {

// Winners as written in the table: a digit is the player who won the hole
// outright, '=' a halved hole.
MatchScore Score(const std::string& holes, int of, int players) {
  // Each character becomes one hole's winner: '=' maps to kMatchHalved and a digit to its value,
  // so "01=" gives {0, 1, kMatchHalved}.
  std::vector<int8_t> winners;
  for (char c : holes) winners.push_back(static_cast<int8_t>(c == '=' ? kMatchHalved : c - '0'));
  // The match is scored from these winners alone; `of` is the round's hole count, which decides
  // how many holes are left to play.
  return ScoreMatch(winners.data(), static_cast<int>(winners.size()), of, players);
}

// The standing is written into a 16-character buffer, as in "2 UP", "3 DN" or "A/S".
std::string Standing(const MatchScore& m, int player) {
  char text[16];
  MatchStanding(m, player, text, sizeof text);
  return text;
}

// An open match writes an empty result.
std::string Result(const MatchScore& m) {
  char text[16];
  MatchResult(m, text, sizeof text);
  return text;
}

TEST(MatchPlay, HoleResultsGiveEachPlayersStandingAndTheResultInTheUsualForm) {
  const struct {
    const char* why;
    const char* holes;
    int of, players;
    std::vector<std::string> standings;
    const char* result;
    int winner;
  } cases[] = {
      {"before the first hole", "", 18, 2, {"A/S", "A/S"}, "", kMatchOpen},
      {"a hole each and a half", "01=", 18, 2, {"A/S", "A/S"}, "", kMatchOpen},
      {"two holes won", "00", 18, 2, {"2 UP", "2 DN"}, "", kMatchOpen},
      {"three up with three to play is not over", "000============", 18, 2, {"3 UP", "3 DN"}, "", kMatchOpen},
      {"three up with two to play", "000=============", 18, 2, {"3 UP", "3 DN"}, "3 & 2", 0},
      {"holes after the decision change nothing", "000=============11", 18, 2, {"3 UP", "3 DN"}, "3 & 2", 0},
      {"two up with one to play", "00===============", 18, 2, {"2 UP", "2 DN"}, "2 & 1", 0},
      {"won on the last hole", "0=================", 18, 2, {"1 UP", "1 DN"}, "1 UP", 0},
      {"dormie, and the last hole lost", "0================1", 18, 2, {"A/S", "A/S"}, "halved", kMatchHalved},
      {"the second player runs away with nine holes", "11111", 9, 2, {"5 DN", "5 UP"}, "5 & 4", 1},
      {"level after nine", "0011001==", 9, 2, {"1 UP", "1 DN"}, "1 UP", 0},
      {"level after nine holes", "0011=0011", 9, 2, {"A/S", "A/S"}, "halved", kMatchHalved},
      {"three players: each against the leader", "010=2", 9, 3, {"1 UP", "1 DN", "1 DN"}, "", kMatchOpen},
      {"three players sharing the lead at the end", "012", 3, 3, {"A/S", "A/S", "A/S"}, "halved", kMatchHalved},
      {"four players, a hole to go", "3=21", 5, 4, {"1 DN", "A/S", "A/S", "A/S"}, "", kMatchOpen},
  };
  // For example, "000=============" is 16 of 18 holes with player 0 three up and two left, so "3 &
  // 2". With one more halved hole removed, three remain and the match stays open. With three
  // players, each is measured against the leader: in "010=2" player 0 has two holes and the others
  // one each.
  for (const auto& c : cases) {
    const MatchScore m = Score(c.holes, c.of, c.players);
    for (int i = 0; i < c.players; ++i) EXPECT_EQ(Standing(m, i), c.standings[i]) << c.why << ", player " << i;
    EXPECT_EQ(Result(m), c.result) << c.why;
    EXPECT_EQ(MatchWinner(m), c.winner) << c.why;
  }
}

TEST(MatchPlay, EachFinishedHoleIsMarkedWonLostOrHalvedForThePlayer) {
  // The first argument is the hole's winner and the second the player asking: 'W' for a win, 'L'
  // for another player's win, 'H' for a halved hole and ' ' for an open one.
  EXPECT_EQ(MatchHoleMark(0, 0), 'W');
  EXPECT_EQ(MatchHoleMark(1, 0), 'L');
  EXPECT_EQ(MatchHoleMark(kMatchHalved, 1), 'H');
  EXPECT_EQ(MatchHoleMark(kMatchOpen, 1), ' ');
}

GameState TwoPlayers() {
  // Value-initialised, so every stroke count starts at zero. Slots 2 and 3 are marked absent so
  // that only two players take part.
  GameState g{};
  g.playerCount = 2;
  g.players[2].flags = g.players[3].flags = kPlayerAbsent;
  return g;
}

TEST(MatchPlay, TheRoundsCardCountsAHoleOnceEveryPlayerHasFinishedIt) {
  GameState g = TwoPlayers();
  g.holeCount = 2;
  g.players[0].holeStrokes[0] = 4;
  g.players[1].holeStrokes[0] = 5;
  g.players[0].holeStrokes[1] = 6;  // the second player is still out on hole 2
  // HoleWinner takes the hole number from 1, reading holeStrokes[0] for hole 1: 4 against 5 is
  // player 0's hole.
  EXPECT_EQ(HoleWinner(g, 1), 0);
  EXPECT_EQ(HoleWinner(g, 2), kMatchOpen);
  MatchScore m = RoundMatch(g);
  EXPECT_EQ(m.played, 1);
  EXPECT_EQ(Standing(m, 0), "1 UP");
  EXPECT_EQ(Result(m), "");
  g.players[1].holeStrokes[1] = 6;  // halved: one up after two
  m = RoundMatch(g);
  EXPECT_EQ(HoleWinner(g, 2), kMatchHalved);
  EXPECT_EQ(Result(m), "1 UP");
  // Only the won hole 1 adds to matchHolesWon; the halved hole 2 adds to neither player.
  TallyMatchHole(&g, 1);
  TallyMatchHole(&g, 2);
  EXPECT_EQ(g.players[0].matchHolesWon, 1);
  EXPECT_EQ(g.players[1].matchHolesWon, 0);
}

TEST(MatchPlay, AHoleLeftUnplayedBecauseItWouldNotLoadIsHalvedAndTheMatchGoesOn) {
  GameState g = TwoPlayers();
  g.holeCount = 4;
  // With the round on hole 3, hole 2 is passed, so its lack of strokes counts as halved, and 2
  // holes are played.
  g.hole = 3;  // hole 2 was left unplayed: no strokes on it
  g.players[0].holeStrokes[0] = 4;
  g.players[1].holeStrokes[0] = 5;
  MatchScore m = RoundMatch(g);
  EXPECT_EQ(m.played, 2);
  EXPECT_EQ(Standing(m, 0), "1 UP");
  // Hole 3 won, hole 4 halved: two up after hole 3 with one to play.
  g.players[0].holeStrokes[2] = 3;
  g.players[1].holeStrokes[2] = 4;
  g.players[0].holeStrokes[3] = g.players[1].holeStrokes[3] = 5;
  g.roundOver = 1;
  m = RoundMatch(g);
  EXPECT_EQ(m.played, 4);
  EXPECT_EQ(Result(m), "2 & 1");
  g.hole = 2;  // still on hole 2 (not passed): it is open, not halved
  g.roundOver = 0;
  for (int h : {2, 3}) g.players[0].holeStrokes[h] = g.players[1].holeStrokes[h] = 0;
  // Only hole 1 counts, as hole 2 is neither passed nor finished by both players.
  EXPECT_EQ(RoundMatch(g).played, 1);
}

TEST(MatchPlay, APracticeListIsPlayedInItsOwnOrder) {
  GameState g = TwoPlayers();
  g.practice = 1;
  g.holeListCount = 2;
  // Hole numbers run from 1 and stroke slots from 0, so hole 3's strokes sit at index 2.
  g.holeList[0] = 3;
  g.holeList[1] = 1;
  g.players[0].holeStrokes[2] = 5;
  g.players[1].holeStrokes[2] = 4;
  const MatchScore m = RoundMatch(g);
  // Hole 3, played first, is the only finished hole in the list; hole 1 has no strokes yet. Player
  // 1 wins it with 4 strokes against 5.
  EXPECT_EQ(m.played, 1);
  EXPECT_EQ(Standing(m, 1), "1 UP");
}

}  // namespace
