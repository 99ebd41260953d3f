// Filling the scoreboard's card from the round.
#include "game/screens/golf/golf_card.h"

#include "game/screens/golf/golf_state.h"
#include "game/screens/scoreboard/round_link.h"

namespace {

void ReadGolfCard(RoundCard* card) {
  *card = RoundCard{};
  const GameState& g = Golf.round.game;
  card->currentHole = g.hole;
  card->roundOver = g.roundOver != 0;
  card->showTotal = true;
  int n = 0;
  for (int i = 0; i < kRoundPlayers && n < kCardPlayers; ++i) {
    const PlayerRecord& p = g.players[i];
    if (p.flags & kPlayerAbsent) continue;
    for (int c = 0; c < kCardNameChars && c < kRoundNameChars; ++c) card->names[n][c] = p.name[c];
    card->names[n][kCardNameChars - 1] = 0;
    for (int h = 0; h < kCardHoles && h < kRoundMaxHoles; ++h) card->strokes[n][h] = p.holeStrokes[h];
    ++n;
  }
  card->players = n;
}

}  // namespace

void PlugRoundCard() { RoundCardSource = ReadGolfCard; }
