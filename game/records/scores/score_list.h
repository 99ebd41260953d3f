// Drawing a rank table as a list of names and values (the scoreboard's
// high-score page: best rounds against par, longest drives in yards).
#pragma once

#include <cstdint>

#include "game/records/scores/score_files.h"

struct BitmapFont;

// Rows from y = 50 (relative) or y = 200 (absolute), 15 pixels apart,
// stopping at the first empty name: the name at x = 40 (up to `count`
// rows), the value at x = 120 (up to four rows): in relative mode value -
// par as "%d" below 1 and "+%d" otherwise, else the value. Nothing is drawn
// without a font.
void DrawScoreList(const BitmapFont* font, uint16_t* dest, const RankEntry* table, int count, uint32_t par,
                   int relative, uint16_t colour);
