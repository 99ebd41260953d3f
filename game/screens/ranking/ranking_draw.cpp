// Drawing of the ranking screen: the heads, the page's title bar with
// "Select", ten rows of the best, the player's own row and the count; or,
// without rankings, a plain sentence saying why.
#include <cstdio>
#include <cstring>

#include "game/media/font/bitmap_font.h"
#include "game/screens/ranking/ranking_state.h"
#include "game/services/media_hooks.h"

namespace {

constexpr uint16_t kBlack = 0x0000;
constexpr uint16_t kWhite = 0xFFFF;
constexpr uint16_t kGrey = 0x8410;
constexpr int kLeft = 4;
constexpr int kBarTop = 32;
constexpr int kHeadTop = 56;
// Ten rows at 74 + 20 j: the last starts at 254 and ends at 274, clear of the player's own row at
// 284.
constexpr int kFirstRowTop = 74;
constexpr int kRowStep = 20;
constexpr int kOwnRowTop = 284;
constexpr int kFooterTop = 306;
constexpr int kRankX = 10;
constexpr int kNameX = 46;
constexpr int kValueX = 128;
constexpr int kDateX = 174;
constexpr int kNameWidth = 78;
constexpr int kTitleWidth = 164;

// The text cut to fit `width` pixels (the names are up to 32 characters).
void DrawFitted(BitmapFont* font, uint16_t* dest, int x, int y, uint16_t colour, const char* text, int width) {
  // The buffer holds any name plus spare room; snprintf truncates longer text to fit.
  char fitted[kRankNameBytes + 8];
  std::snprintf(fitted, sizeof fitted, "%s", text);
  // Bounded by the buffer: at most its length of characters come off.
  for (size_t n = std::strlen(fitted); n > 0; --n) {
    // Characters are dropped from the end one at a time, remeasuring each time, until the text
    // fits; the loop can end with an empty string.
    int w = 0;
    int h = 0;
    MeasureString(font, &w, &h, fitted);
    if (w <= width) break;
    fitted[n - 1] = '\0';
  }
  DrawString(font, dest, x, y, colour, fitted);
}

// A missing entry shows `empty` in grey in the name column. A negative statistic means a course
// page, whose value is drawn as stored; otherwise ShownStatistic converts it first.
void DrawEntry(uint16_t* dest, int top, const RankEntry& entry, int statistic, uint16_t colour, const char* empty) {
  BitmapFont* font = Media.verdanaFont;
  // Text sits 3 pixels below its row's top.
  const int y = top + 3;
  if (!entry.present) {
    DrawString(font, dest, kNameX, y, kGrey, empty);
    return;
  }
  DrawFormat(font, dest, kRankX, y, colour, "%u", entry.rank);
  DrawFitted(font, dest, kNameX, y, colour, entry.name, kNameWidth);
  const uint32_t value = statistic < 0 ? entry.value : ShownStatistic(statistic, entry.value);
  DrawFormat(font, dest, kValueX, y, colour, "%u", value);
  char date[16];
  FormatRankDate(entry.time, date, sizeof date);
  DrawString(font, dest, kDateX, y, colour, date);
}

void DrawHeads(uint16_t* dest) {
  const RankingPictures& p = Ranking.pic;
  // White heads: on a bar of their own, not on the light rows.
  DrawPicture(dest, kLeft, kHeadTop - 2, p.statBar);
  // Each head is offset slightly left of its column's text.
  DrawPicture(dest, kLeft, kHeadTop, p.rankHead);
  DrawPicture(dest, kNameX - 2, kHeadTop, p.playerHead);
  DrawPicture(dest, kValueX - 4, kHeadTop, p.scoreHead);
  DrawPicture(dest, kDateX - 4, kHeadTop, p.dateHead);
}

void DrawPage(uint16_t* dest) {
  const RankingPictures& p = Ranking.pic;
  int statistic = -1;
  // RankingPageList sets statistic to -1 for a course page, or to the statistic's index otherwise.
  const RankingList& list = RankingPageList(Ranking.page, &statistic);
  DrawPicture(dest, kLeft, kBarTop, p.statBar);
  DrawFitted(Media.verdanaFont, dest, kLeft + 6, kBarTop + 3, kWhite, list.title, kTitleWidth);
  DrawSpriteButton(&Ranking.select, dest);
  DrawHeads(dest);
  // All kRankPlaces rows are drawn even when empty, so the page never shortens.
  for (int j = 0; j < kRankPlaces; ++j) {
    const int top = kFirstRowTop + kRowStep * j;
    DrawPicture(dest, kLeft, top, p.itemLine);
    DrawEntry(dest, top, list.best[j], statistic, kBlack, "Empty");
  }
  DrawPicture(dest, kLeft, kOwnRowTop, p.rankBar);
  DrawEntry(dest, kOwnRowTop, list.own, statistic, kWhite, "Empty");
  // The footer is drawn only with the default font. Pages are shown 1-based: page 0 reads "page 1
  // of N".
  if (Media.defaultFont != nullptr)
    DrawFormat(Media.defaultFont, dest, kLeft + 2, kFooterTop, kWhite, "%u players ranked   page %d of %d", list.ranked,
               Ranking.page + 1, RankingPageCount());
}

void DrawCentred(uint16_t* dest, int y, const char* text) {
  int w = 0;
  int h = 0;
  MeasureString(Media.verdanaFont, &w, &h, text);
  // Centred on the 240-pixel width.
  DrawString(Media.verdanaFont, dest, (240 - w) / 2, y, kBlack, text);
}

void DrawNoRankings(uint16_t* dest) {
  switch (Ranking.read) {
    case RankingRead::kNoLibrary:
      DrawCentred(dest, 140, "Rankings need the score library.");
      DrawCentred(dest, 160, "Install it from the desktop.");
      return;
    case RankingRead::kNoDatabase:
      DrawCentred(dest, 140, "The score database is busy.");
      DrawCentred(dest, 160, "Close and try again.");
      return;
    // kRead and kNoSection both end here: no section, or a read that produced no pages.
    default:
      DrawCentred(dest, 140, "No rankings yet:");
      DrawCentred(dest, 160, "cradle the handheld to sync.");
  }
}

}  // namespace

void DrawRanking(uint16_t* dest) {
  const RankingPictures& p = Ranking.pic;
  // The close button is drawn even without the font, so the screen can always be left.
  if (p.background != nullptr) DrawRawPicture(dest, p.background, p.backgroundBytes);
  // The background carries the heading words already.
  DrawSpriteButton(&Ranking.close, dest);
  if (Media.verdanaFont == nullptr) return;
  // Zero pages covers every read outcome where the table holds no rankings.
  if (RankingPageCount() == 0)
    DrawNoRankings(dest);
  else
    DrawPage(dest);
}
