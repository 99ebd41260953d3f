#include "game/records/scores/score_list.h"

#include <string>

#include "game/media/font/bitmap_font.h"
#include "platform/ce/text.h"

void DrawScoreList(const BitmapFont* font, uint16_t* dest, const RankEntry* table, int count, uint32_t par,
                   int relative, uint16_t colour) {
  if (font == nullptr || dest == nullptr || table == nullptr) return;
  int y = relative ? 50 : 200;
  for (int i = 0; i < kRankEntries && table[i].name[0] != 0; ++i, y += 15) {
    // A name read from a file may fill its field: draw only what fits.
    ce::WCHAR name[kScoreNameChars];
    ce::StrCopyW(name, kScoreNameChars, table[i].name);
    if (i < count) DrawString(font, dest, 40, y, colour, ce::WideToAnsi(name).c_str());
    if (i >= 4) continue;
    if (relative) {
      // Both come from the score file: a damaged par must not overflow.
      const long long difference = static_cast<long long>(table[i].value) - static_cast<int32_t>(par);
      DrawFormat(font, dest, 120, y, colour, difference < 1 ? "%lld" : "+%lld", difference);
    } else {
      DrawFormat(font, dest, 120, y, colour, "%d", table[i].value);
    }
  }
}
