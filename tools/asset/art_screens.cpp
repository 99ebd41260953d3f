// Full-screen pictures: the title background, the two pages of player
// selection, the score card and high-score page, the congratulation picture
// and the ranking background. Text the game draws over them at fixed places
// (names, numbers, hints) gets a calm, contrasting ground here.

#include <cstdio>
#include <string>

#include "tools/asset/art_scenery.h"

namespace asset {

namespace {

// A green (centre, half-width, half-depth) with the flag in its cup at
// `cupX`, the cup, pole and flag drawn `scale` times their title size.
void GreenWithFlag(Image& img, const Palette& p, double gx, double gy, double grx, double gry, double cupX,
                   double scale) {
  FillEllipse(img, gx, gy, grx, gry, p["green"]);
  const double cupY = gy + 1, top = cupY - 31 * scale;
  FillEllipse(img, cupX, cupY, 3 * scale, 1.5 * scale, p["ink"]);
  DrawLine(img, cupX, cupY, cupX, top, 1.4, p["white"]);
  FillPolygon(img, {cupX, top, cupX + 16 * scale, top + 5 * scale, cupX, top + 10 * scale}, p["flag"]);
}

}  // namespace

Image ArtTitle(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  Landscape(img, ctx, 172);
  // A green with its flag on the right, a fairway leading to it.
  FillPolygon(img, {40, 320, 200, 320, 196, 200, 176, 190}, WithAlpha(p["fairway"], 200));
  GreenWithFlag(img, p, 186, 196, 34, 9, 192, 1.0);
  // Ground shade behind the buttons and the version text.
  for (int y = 262; y < h; ++y)
    FillRect(img, 0, y, w, 1, WithAlpha(p["band_bottom"], static_cast<uint8_t>(std::min(230, (y - 262) * 9))));
  return img;
}

// Page one (course and holes) in columns 0-239, page two (players and
// scoring) in 240-479.
Image ArtSelect(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  VerticalGradient(img, 0, 0, w, h, p["page_top"], p["page_bottom"]);
  Band(img, ctx, 0, 38);
  Band(img, ctx, 286, 320);
  // Page one: a frame for the course logo, the course chooser, the holes.
  FillRoundRect(img, 66, 41, 148, 118, 6, p["band_bottom"], p["band_bottom"]);
  FillRect(img, 70, 45, 140, 110, p["card"]);
  // The course chooser between the arrows, clear of the practice hint at y 188.
  FillRoundRect(img, 76, 173, 106, 15, 7, WithAlpha(p["band_bottom"], 160), WithAlpha(p["band_bottom"], 160));
  CentredText(img, *ctx.bold, 9, 129, 176, "Course", p["white"]);
  // The strip left of the picture holds the computers' skill boxes and
  // their labels, which the game writes only in a round with computers.
  FillRoundRect(img, 2, 41, 62, 118, 6, WithAlpha(p["band_bottom"], 90), WithAlpha(p["band_bottom"], 90));
  FillRect(img, 0, 200, 240, 86, WithAlpha(p["band_bottom"], 90));
  TextAt(img, *ctx.bold, 10, 4, 204, "Holes", p["white"]);
  const int xs[9] = {39, 59, 78, 98, 118, 137, 157, 176, 196};
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 9; ++i) {
      char n[16];
      std::snprintf(n, sizeof n, "%d", row * 9 + i + 1);
      CentredText(img, *ctx.regular, 9, xs[i] + 8, 240 + 35 * row, n, p["white"]);
    }
  // Page two: one card a player, with the name field the game writes into
  // (x 84-184 under the toggle, right of the profile arrows), and column
  // heads over the profile (its number between the arrows) and what it sets.
  const Rgba head = WithAlpha(p["white"], 200);
  CentredText(img, *ctx.regular, 8, 240 + 44, 39, "Profile", head);
  TextAt(img, *ctx.regular, 8, 240 + 86, 39, "Name (tap to type)", head);
  CentredText(img, *ctx.regular, 8, 240 + 194, 39, "Pow", head);
  CentredText(img, *ctx.regular, 8, 240 + 210, 39, "Ctl", head);
  CentredText(img, *ctx.regular, 8, 240 + 226, 39, "Mdl", head);
  for (int k = 0; k < 4; ++k) {
    int y = 48 + 45 * k;
    FillRoundRect(img, 242, y, 236, 42, 6, WithAlpha(p["white"], 60), WithAlpha(p["white"], 30));
    char n[16];
    std::snprintf(n, sizeof n, "%d", k + 1);
    CentredText(img, *ctx.bold, 11, 250, y + 8, n, p["white"]);
    FillRoundRect(img, 240 + 84, 76 + 45 * k, 100, 16, 3, p["field"], p["field"]);
  }
  TextAt(img, *ctx.bold, 11, 240 + 20, 266, "Scoring:", p["white"]);
  return img;
}

static void ScoreGrid(Image& img, ArtContext& ctx) {
  const Palette& p = ctx.palette;
  FillRect(img, 0, 29, 240, 291, p["card"]);
  // The name strip between the arrows.
  FillRoundRect(img, 60, 42, 120, 22, 4, p["card_head"], p["card_head"]);
  // Column heads and rows: hole, par, strokes for holes 1-9 and 10-18.
  const int cols[2][4] = {{4, 44, 86, 118}, {120, 143, 185, 236}};
  FillRect(img, 4, 72, 232, 21, p["band_bottom"]);
  for (int half = 0; half < 2; ++half) {
    const int* c = cols[half];
    CentredText(img, *ctx.bold, 10, (c[0] + c[1]) / 2, 78, "Hole", p["white"]);
    CentredText(img, *ctx.bold, 10, (c[1] + c[2]) / 2, 78, "Par", p["white"]);
    CentredText(img, *ctx.bold, 10, (c[2] + c[3]) / 2, 78, "Score", p["white"]);
    for (int k = 0; k < 9; ++k) {
      int y = 93 + 20 * k;
      FillRect(img, c[0], y, c[1] - c[0], 20, p["card_head"]);
      if (k % 2) FillRect(img, c[1], y, c[3] - c[1], 20, p["card_alt"]);
      char n[16];
      std::snprintf(n, sizeof n, "%d", half * 9 + k + 1);
      CentredText(img, *ctx.bold, 11, (c[0] + c[1]) / 2, y + 5, n, p["ink"]);
    }
    for (int i = 0; i < 4; ++i) FillRect(img, c[i], 72, 1, 201, p["card_line"]);
  }
  for (int k = 0; k <= 9; ++k) FillRect(img, 4, 93 + 20 * k, 232, 1, p["card_line"]);
  FillRect(img, 4, 72, 232, 1, p["card_line"]);
  // The totals line the game writes at (160, 300).
  Band(img, ctx, 288, 320);
  TextAt(img, *ctx.bold, 11, 114, 301, "Total", p["gold"]);
}

Image ArtScoreCard(const Def&, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  ScoreGrid(img, ctx);
  Tabs(img, ctx, "Score Card", "High Scores", 0);
  return img;
}

Image ArtHighScores(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  FillRect(img, 0, 0, w, h, p["card"]);
  Tabs(img, ctx, "Score Card", "High Scores", 1);
  // Best rounds (against par) and longest drives, four rows each, 15 apart.
  const struct {
    const char* title;
    int y;
  } lists[] = {{"Best Rounds", 50}, {"Longest Drives", 200}};
  for (const auto& l : lists) {
    FillRect(img, 4, l.y, 232, 18, p["band_bottom"]);
    TextAt(img, *ctx.bold, 11, 10, l.y + 4, l.title, p["gold"]);
    for (int r = 0; r < 4; ++r) {
      int y = l.y + 20 + 15 * r;
      FillRect(img, 4, y, 232, 15, r % 2 ? p["card"] : p["card_alt"]);
      char n[16];
      std::snprintf(n, sizeof n, "%d.", r + 1);
      TextAt(img, *ctx.bold, 10, 14, y + 3, n, p["card_line"]);
    }
  }
  Band(img, ctx, 288, 320);
  return img;
}

Image ArtCongratulations(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  Landscape(img, ctx, 200);
  FillRoundRect(img, 14, 40, 212, 200, 14, WithAlpha(p["card"], 235), WithAlpha(p["card"], 235));
  StrokeRoundRect(img, 14, 40, 212, 200, 14, 2, p["gold"]);
  CentredText(img, *ctx.bold, 19, 120, 56, "Congratulations!", p["band_bottom"]);
  CentredText(img, *ctx.regular, 11, 120, 84, "You finished the round.", p["ink"]);
  // A trophy: cup, handles, stem, base.
  Rgba gold = p["gold"], deep = Shade(p["gold"], 0.7);
  FillPolygon(img, {88, 110, 152, 110, 146, 150, 132, 164, 108, 164, 94, 150}, gold);
  StrokeEllipse(img, 88, 126, 12, 13, 4, deep);
  StrokeEllipse(img, 152, 126, 12, 13, 4, deep);
  FillRect(img, 115, 164, 10, 20, deep);
  FillRoundRect(img, 96, 184, 48, 14, 3, gold, deep);
  FillPolygon(img, {110, 118, 114, 118, 112, 150, 106, 150}, WithAlpha(p["white"], 150));
  CentredText(img, *ctx.bold, 10, 120, 210, "Your scores are saved.", p["ink"]);
  // Confetti in the palette's colours.
  const char* colours[] = {"flag", "gold", "sky_top", "white", "grass_near"};
  for (int i = 0; i < 60; ++i) {
    double x = (i * 97 + 13) % 240, y = (i * 53 + 7) % 36 + (i % 3) * 2 + (i % 2 ? 250 : 2);
    FillRect(img, static_cast<int>(x), static_cast<int>(y), 3 + i % 2, 3, p[colours[i % 5]]);
  }
  Band(img, ctx, 290, 320);
  CentredText(img, *ctx.bold, 11, 120, 300, "Tap the screen to continue", p["white"]);
  return img;
}

// The picture that closes the end of a round, after the players' names: the
// last green with the flag still in, and a word of thanks.
// It is shown over black, so its edges fade into black.
Image ArtRoundEnd(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  Landscape(img, ctx, 190);
  FillPolygon(img, {20, 320, 220, 320, 150, 214, 90, 214}, WithAlpha(p["fairway"], 210));
  GreenWithFlag(img, p, 120, 214, 70, 16, 132, 1.6);
  for (int y = 0; y < 40; ++y) {
    const uint8_t a = static_cast<uint8_t>(255 - y * 6);
    FillRect(img, 0, y, w, 1, WithAlpha(p["#000000"], a));
    FillRect(img, 0, h - 1 - y, w, 1, WithAlpha(p["#000000"], a));
  }
  CentredText(img, *ctx.bold, 24, 122, 72, "Well Played!", p["ink"]);
  CentredText(img, *ctx.bold, 24, 120, 70, "Well Played!", p["gold"]);
  CentredText(img, *ctx.bold, 11, 120, 106, "The round is over.", p["white"]);
  CentredText(img, *ctx.regular, 10, 120, 250, "Tap to see the card", p["white"]);
  return img;
}

Image ArtRankingBack(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  VerticalGradient(img, 0, 0, w, h, p["page_top"], p["page_bottom"]);
  Band(img, ctx, 0, 34);
  CentredText(img, *ctx.bold, 14, 120, 10, "Internet Ranking", p["white"]);
  FillRoundRect(img, 4, 40, 232, 240, 6, WithAlpha(p["card"], 230), WithAlpha(p["card"], 230));
  Band(img, ctx, 288, 320);
  return img;
}

}  // namespace asset
