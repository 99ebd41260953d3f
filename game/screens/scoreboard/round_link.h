// What the scoreboard and the congratulation screen read of the round in
// play and of the score files, and hand to the records: the one place that
// knows the records' types. The golf screen plugs in the reading of its round.
#pragma once

#include <cstdint>

#include "game/screens/scoreboard/score_card.h"
#include "platform/ce/types.h"

inline constexpr int kCardPlayers = 4;
inline constexpr int kCardNameChars = 16;
inline constexpr int kCardMatchChars = 40;

struct RoundCard {
  int players;      // 0-4
  int currentHole;  // 1-based; 0 before the first hole
  bool roundOver;   // the round has ended: OK leads to the congratulation
  bool showTotal;   // the total line is shown under the card
  ce::WCHAR names[kCardPlayers][kCardNameChars];
  uint8_t strokes[kCardPlayers][kCardHoles];  // per hole number - 1, 0 where not played
  // Match play: a mark per finished hole ('W' won, 'L' lost, 'H' halved,
  // ' ' not finished) and the line under the card ("Match: 2 UP",
  // "Ann won 3 & 2", "Match halved").
  bool match;
  char marks[kCardPlayers][kCardHoles];
  char matchLine[kCardPlayers][kCardMatchChars];
};

// Reads the round into `card`: a routine slot the golf screen fills when it
// loads (tests plug in cards of their own). Until then ReadNoRound, which
// gives an empty card.
using RoundCardReader = void (*)(RoundCard* card);
// A routine slot, so that tests plug in cards of their own.
extern RoundCardReader RoundCardSource;
void ReadNoRound(RoundCard* card);

// The course's best rounds (against par) and the longest drives, four of
// each, drawn with the list's origin at (x, y). Entries a damaged file may
// hold (no name, a value outside 1-699) are not shown.
void DrawHighScoreTables(uint16_t* dest, int x, int y);

// The round's players in the scoreboard's order, handed to the records and
// written to the trace.
void RankRoundPlayers(int players);
