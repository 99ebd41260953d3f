// Trace lines of the round.
#include "game/golf/round/round_trace.h"

#include <string>

#include "game/golf/round/match_state.h"
#include "game/golf/round/round_flow.h"
#include "platform/ce/text.h"
#include "platform/ce/trace.h"

namespace {

// Takes the name up to kRoundNameChars or its zero and converts it to UTF-8.
std::string Name(const PlayerRecord& p) {
  std::u16string w;
  for (int i = 0; i < kRoundNameChars && p.name[i] != 0; ++i) w.push_back(p.name[i]);
  return ce::WideToUtf8(w);
}

}  // namespace

void TraceShot(const RoundState& r, float powerFraction) {
  // Each trace returns at once when tracing is off, so no line is built.
  if (!ce::TraceEnabled()) return;
  const int i = r.game.currentPlayer;
  const PlayerRecord& p = r.game.players[i];
  // "from" is the player's recorded ball, which AtRest updates after each shot.
  ce::Trace("shot hole %d player %d \"%s\" club %d power %.2f from %.2f %.2f", r.game.hole, i, Name(p).c_str(), r.club,
            powerFraction, p.ball.x, p.ball.z);
}

void TraceRest(const RoundState& r) {
  if (!ce::TraceEnabled()) return;
  const int i = r.game.currentPlayer;
  const PlayerRecord& p = r.game.players[i];
  ce::Trace("rest hole %d player %d x %.2f z %.2f lie %u strokes %d", r.game.hole, i, r.ball.position.x,
            r.ball.position.z, r.ball.lie, p.strokes);
}

void TraceHoleOut(const RoundState& r, int player, const char* name) {
  if (!ce::TraceEnabled()) return;
  const PlayerRecord& p = r.game.players[player];
  ce::Trace("holeout hole %d player %d \"%s\" strokes %d par %d \"%s\"", r.game.hole, player, Name(p).c_str(),
            p.strokes, HolePar(r.game, r.game.hole), name);
}

void TraceRoundEnd(const RoundState& r) {
  if (!ce::TraceEnabled()) return;
  std::string line = "round end";
  // Absent players are left out of the line.
  for (int i = 0; i < kRoundPlayers; ++i) {
    const PlayerRecord& p = r.game.players[i];
    if (p.flags & kPlayerAbsent) continue;
    line += " player " + std::to_string(i) + " \"" + Name(p) + "\" total " + std::to_string(p.totalStrokes);
  }
  ce::Trace("%s", line.c_str());
}

void TraceMatchHole(const RoundState& r) {
  if (!ce::TraceEnabled()) return;
  const GameState& g = r.game;
  const int winner = HoleWinner(g, g.hole);
  // A negative winner is written as a halved hole.
  std::string line = "match hole " + std::to_string(g.hole) +
                     (winner >= 0 ? " won by player " + std::to_string(winner) : std::string(" halved"));
  const MatchScore m = RoundMatch(g);
  char standing[16];
  for (int i = 0; i < m.players; ++i) {
    MatchStanding(m, i, standing, sizeof standing);
    // The first standing follows a colon, the rest a comma.
    line += std::string(i ? "," : ":") + " player " + std::to_string(i) + " \"" + Name(g.players[i]) + "\" " + standing;
  }
  ce::Trace("%s", line.c_str());
}

void TraceMatchResult(const RoundState& r) {
  if (!ce::TraceEnabled()) return;
  const MatchScore m = RoundMatch(r.game);
  const int winner = MatchWinner(m);
  char result[16];
  MatchResult(m, result, sizeof result);
  // Without a winner the match is reported as halved for kMatchHalved and as open otherwise.
  if (winner >= 0)
    ce::Trace("match result player %d \"%s\" %s", winner, Name(r.game.players[winner]).c_str(), result);
  else
    ce::Trace("match result %s", winner == kMatchHalved ? "halved" : "open");
}
