// What the scoreboard and the congratulation screen read of the round in
// play, of the score files, and ask of the round: the one place that knows
// the round's and the records' own types.
#pragma once

#include <cstdint>

#include "game/screens/scoreboard/score_card.h"
#include "platform/ce/types.h"

inline constexpr int kCardPlayers = 4;
inline constexpr int kCardNameChars = 16;

struct RoundCard {
    int players;      // 0-4
    int currentHole;  // 1-based; 0 before the first hole
    bool roundOver;   // the round has ended: OK leads to the congratulation
    bool showTotal;   // the total line is shown under the card
    ce::WCHAR names[kCardPlayers][kCardNameChars];
    uint8_t strokes[kCardPlayers][kCardHoles];  // per hole, 0 where not played
};

// Reads the round into `card`; a routine slot so that tests can show a
// card of their own. The game's reads the round in play.
using RoundCardReader = void (*)(RoundCard* card);
extern RoundCardReader RoundCardSource;
void ReadRoundCard(RoundCard* card);

// The par of each hole of the round's course (0 past its last hole).
void ReadCoursePars(uint32_t par[kCardHoles]);

// The course's best rounds (against par) and the longest drives, drawn
// with their top-left at (x, y); nothing is drawn for tables that could not
// be read.
void DrawHighScoreTables(uint16_t* dest, int x, int y);

// The congratulation screen's end of the round: ranks the players for the
// records when it is shown, and releases the round (to start afresh) when
// it is left for the title.
void RankRoundPlayers();
void ReleaseRoundForTitle();
