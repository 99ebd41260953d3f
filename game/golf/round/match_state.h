// Match play: who won each finished hole, how the match stands for a
// player ("2 UP", "A/S", "1 DN") and its result in the usual form ("3 & 2",
// "1 UP", "halved"). A hole goes to the one player with the fewest strokes
// on it; a shared lowest score halves it. Two players play each other; with
// three or four each plays against the leader: a player stands as many
// holes up or down as they have won more or fewer than the best of the
// others. The match is decided once the leader is more holes up than there
// are holes left; holes played after that do not change it.
#pragma once

#include <cstdint>

#include "game/golf/round/game_state.h"

inline constexpr int kMatchHalved = -1;  // a hole whose lowest score was shared, or a match level at its end
inline constexpr int kMatchOpen = -2;    // a hole not every player has finished, or a match not yet over

struct MatchScore {
  int players;              // players in the match (indexes 0 .. players-1)
  int holes;                // holes of the match
  int played;               // holes finished so far, in the order played
  int won[kRoundPlayers];   // holes won, counted up to the decision
  int decidedAt;            // holes played when the match was decided; 0 while it is open
};

// The match after `played` finished holes of `holes`, `winners` holding
// each finished hole's winner (a player index or kMatchHalved) in order.
MatchScore ScoreMatch(const int8_t* winners, int played, int holes, int players);

// The winner of hole `number` of the round: the player with the fewest
// strokes alone, kMatchHalved when shared; kMatchOpen while a player
// present has no score on it.
int HoleWinner(const GameState& g, int number);

// The round's match from its card: holes in the order the round plays them
// (a practice list's order), each counted once every player has finished it.
MatchScore RoundMatch(const GameState& g);

// The player's standing: "2 UP", "A/S", "1 DN".
void MatchStanding(const MatchScore& m, int player, char* out, int size);

// The winner once the match is over (decided, or every hole played): a
// player, kMatchHalved for a halved match, kMatchOpen while it is open.
int MatchWinner(const MatchScore& m);

// The result once the match is over: "3 & 2" (won by 3 with 2 holes left),
// "1 UP" (won on the last hole), "halved". Empty while it is open.
void MatchResult(const MatchScore& m, char* out, int size);

// One letter per finished hole for a player: 'W' won, 'L' lost, 'H'
// halved; ' ' for a hole not yet finished.
char MatchHoleMark(int winner, int player);
