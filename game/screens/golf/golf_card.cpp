// Filling the scoreboard's card from the round.
#include "game/screens/golf/golf_card.h"

#include <cstdio>
#include <string>

#include "game/golf/round/match_state.h"
#include "game/records/setup/round_setup.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/scoreboard/round_link.h"
#include "platform/ce/text.h"

namespace {

// Copies at most kRoundNameChars UTF-16 units, stopping at the first zero, then converts them to
// ANSI.
std::string Name(const PlayerRecord& p) {
  std::u16string w;
  for (int i = 0; i < kRoundNameChars && p.name[i] != 0; ++i) w.push_back(p.name[i]);
  return ce::WideToAnsi(w);
}

// Player i's marks per hole number and the line under the card: the
// standing while the match is open, its result once it is over.
void ReadMatch(const GameState& g, int i, char marks[kCardHoles], char line[kCardMatchChars]) {
  // HoleWinner takes hole numbers from 1, so mark slot 0 is hole 1.
  for (int h = 0; h < kCardHoles && h < kRoundMaxHoles; ++h) marks[h] = MatchHoleMark(HoleWinner(g, h + 1), i);
  const MatchScore m = RoundMatch(g);
  const int winner = MatchWinner(m);
  char text[16];
  // A winner of 0 or more is a player index. kMatchHalved is a tie, and anything else means the
  // match is still open, so the standing is read from player i's side.
  if (winner >= 0) {
    MatchResult(m, text, sizeof text);
    std::snprintf(line, kCardMatchChars, "%s won %s", Name(g.players[winner]).c_str(), text);
  } else if (winner == kMatchHalved) {
    std::snprintf(line, kCardMatchChars, "Match halved");
  } else {
    MatchStanding(m, i, text, sizeof text);
    std::snprintf(line, kCardMatchChars, "Match: %s", text);
  }
}

// The card is cleared first, so rows past the last listed player stay zero.
void ReadGolfCard(RoundCard* card) {
  *card = RoundCard{};
  const GameState& g = Golf.round.game;
  card->currentHole = g.hole;
  card->roundOver = g.roundOver != 0;
  card->showTotal = true;
  card->match = g.scoringMode == kMatchPlay;
  int n = 0;
  // Absent players are skipped, and n packs the remaining ones into consecutive rows. Card row n
  // can therefore differ from round index i, and the loop stops after kCardPlayers rows.
  for (int i = 0; i < kRoundPlayers && n < kCardPlayers; ++i) {
    const PlayerRecord& p = g.players[i];
    if (p.flags & kPlayerAbsent) continue;
    for (int c = 0; c < kCardNameChars && c < kRoundNameChars; ++c) card->names[n][c] = p.name[c];
    // A name that fills kCardNameChars loses its last character to the terminator.
    card->names[n][kCardNameChars - 1] = 0;
    for (int h = 0; h < kCardHoles && h < kRoundMaxHoles; ++h) card->strokes[n][h] = p.holeStrokes[h];
    // The match is read for round player i but written into card row n.
    if (card->match) ReadMatch(g, i, card->marks[n], card->matchLine[n]);
    ++n;
  }
  card->players = n;
}

}  // namespace

// From here on, the scoreboard fills its card through ReadGolfCard.
void PlugRoundCard() { RoundCardSource = ReadGolfCard; }
