// Match play standings and results.
#include "game/golf/round/match_state.h"

#include <algorithm>
#include <cstdio>

namespace {

// The player's holes won against the best of the others.
int Margin(const MatchScore& m, int player) {
  int best = 0;
  for (int j = 0; j < m.players; ++j)
    if (j != player) best = std::max(best, m.won[j]);
  return m.won[player] - best;
}

// The leader's margin over the next best: 0 when the lead is shared.
int Lead(const MatchScore& m, int* leader) {
  int top = 0;
  for (int i = 1; i < m.players; ++i)
    if (m.won[i] > m.won[top]) top = i;
  *leader = top;
  return Margin(m, top);
}

bool Over(const MatchScore& m) { return m.decidedAt > 0 || (m.holes > 0 && m.played >= m.holes); }

}  // namespace

MatchScore ScoreMatch(const int8_t* winners, int played, int holes, int players) {
  MatchScore m{};
  m.players = std::clamp(players, 1, kRoundPlayers);
  m.holes = std::clamp(holes, 0, kRoundMaxHoles);
  m.played = std::clamp(played, 0, m.holes);
  for (int k = 0; k < m.played && m.decidedAt == 0; ++k) {
    const int w = winners[k];
    if (w >= 0 && w < m.players) ++m.won[w];
    int leader = 0;
    if (Lead(m, &leader) > m.holes - (k + 1)) m.decidedAt = k + 1;
  }
  return m;
}

int HoleWinner(const GameState& g, int number) {
  if (number < 1 || number > kRoundMaxHoles) return kMatchOpen;
  int best = 0, winner = kMatchOpen, count = 0;
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = g.players[i];
    if (p.flags & kPlayerAbsent) continue;
    const int s = p.holeStrokes[number - 1];
    if (s == 0) return kMatchOpen;
    if (count == 0 || s < best) {
      best = s;
      winner = i;
      count = 1;
    } else if (s == best) {
      ++count;
    }
  }
  if (count == 0) return kMatchOpen;
  return count == 1 ? winner : kMatchHalved;
}

namespace {

// Whether the round has gone on past the K-th hole it plays.
bool HolePassed(const GameState& g, int k) {
  if (g.roundOver) return true;
  return g.practice ? k < g.holeListPos : k + 1 < g.hole;
}

bool NobodyPlayed(const GameState& g, int number) {
  for (const PlayerRecord& p : g.players)
    if (!(p.flags & kPlayerAbsent) && p.holeStrokes[number - 1] != 0) return false;
  return true;
}

}  // namespace

MatchScore RoundMatch(const GameState& g) {
  const int holes = std::min<int>(g.practice ? g.holeListCount : g.holeCount, kRoundMaxHoles);
  int8_t winners[kRoundMaxHoles] = {};
  int played = 0;
  for (int k = 0; k < holes; ++k) {
    const int number = g.practice ? g.holeList[k] : k + 1;
    int w = HoleWinner(g, number);
    // A hole the round has moved past with nobody's strokes on it would not
    // load and was left unplayed: nobody won it.
    if (w == kMatchOpen && HolePassed(g, k) && NobodyPlayed(g, number)) w = kMatchHalved;
    if (w == kMatchOpen) break;  // holes are finished in order: the first open one ends the count
    winners[played++] = static_cast<int8_t>(w);
  }
  return ScoreMatch(winners, played, holes, g.playerCount);
}

void MatchStanding(const MatchScore& m, int player, char* out, int size) {
  if (size <= 0) return;
  const int margin = player >= 0 && player < m.players ? Margin(m, player) : 0;
  if (margin == 0)
    std::snprintf(out, static_cast<size_t>(size), "A/S");
  else if (margin > 0)
    std::snprintf(out, static_cast<size_t>(size), "%d UP", margin);
  else
    std::snprintf(out, static_cast<size_t>(size), "%d DN", -margin);
}

int MatchWinner(const MatchScore& m) {
  if (!Over(m)) return kMatchOpen;
  int leader = 0;
  return Lead(m, &leader) > 0 ? leader : kMatchHalved;
}

void MatchResult(const MatchScore& m, char* out, int size) {
  if (size <= 0) return;
  out[0] = 0;
  if (!Over(m)) return;
  int leader = 0;
  const int lead = Lead(m, &leader);
  const int left = m.holes - (m.decidedAt > 0 ? m.decidedAt : m.played);
  if (lead <= 0)
    std::snprintf(out, static_cast<size_t>(size), "halved");
  else if (left > 0)
    std::snprintf(out, static_cast<size_t>(size), "%d & %d", lead, left);
  else
    std::snprintf(out, static_cast<size_t>(size), "%d UP", lead);
}

char MatchHoleMark(int winner, int player) {
  if (winner == kMatchHalved) return 'H';
  if (winner < 0) return ' ';
  return winner == player ? 'W' : 'L';
}
