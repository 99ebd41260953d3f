// Sprites with their own drawing: the title's logo, banner and drifting
// balls, the golf screen's loading and about panels, lie badges, swing
// gauge pieces, message panels and map and wind frames; and the table of
// art routines by name.

#include <cmath>
#include <cstring>
#include <numbers>

#include "tools/asset/art_scenery.h"

namespace asset {

// Declared here so the kArt table below can name the full-screen routines, which are defined in
// namespace asset in art_screens.cpp.
Image ArtTitle(const Def&, ArtContext&, int, int);
Image ArtSelect(const Def&, ArtContext&, int, int);
Image ArtScoreCard(const Def&, ArtContext&, int, int);
Image ArtHighScores(const Def&, ArtContext&, int, int);
Image ArtCongratulations(const Def&, ArtContext&, int, int);
Image ArtRoundEnd(const Def&, ArtContext&, int, int);
Image ArtRankingBack(const Def&, ArtContext&, int, int);

namespace {

constexpr double kPi = std::numbers::pi;

Image Logo(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  // The name, a gold ball with the "2" at its right, a ribbon below.
  double size = 40;
  ctx.bold->SetSize(size);
  while (ctx.bold->Width("Teeline") > w - 66 && size > 10) ctx.bold->SetSize(size -= 1);
  OutlinedText(img, *ctx.bold, size, 4, 50, "Teeline", p["white"], p["band_bottom"], 3);
  // The ball is a band_bottom ring of radius 28 under a gold disc of radius 25, with a translucent
  // highlight up and to the left.
  double bx = w - 30, by = 34;
  FillEllipse(img, bx, by, 28, 28, p["band_bottom"]);
  FillEllipse(img, bx, by, 25, 25, p["gold"]);
  FillEllipse(img, bx - 8, by - 9, 8, 6, WithAlpha(p["white"], 110));
  // Restored to 40 because the fitting loop may have shrunk the face, and Width of "2" depends on
  // the current size when centring it on bx.
  ctx.bold->SetSize(40);
  OutlinedText(img, *ctx.bold, 40, static_cast<int>(bx) - ctx.bold->Width("2") / 2, static_cast<int>(by) + 14, "2",
               p["white"], p["band_bottom"], 2);
  // The ribbon is an outer rim 24 high and a gradient 2 pixels in from it, with the caption
  // centred in the inner box.
  FillRoundRect(img, 12, 64, w - 60, 24, 12, p["band_bottom"], p["band_bottom"]);
  FillRoundRect(img, 14, 66, w - 64, 20, 10, p["go_top"], p["go_bottom"]);
  DrawTextCentred(img, *ctx.bold, 13, 14, 66, w - 64, 20, "GOLF TOUR", p["white"]);
  (void)h;
  return img;
}

Image Banner(const Def& d, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  // The corner radius of half the height makes a pill shape.
  FillRoundRect(img, 0, 0, w, h, h / 2.0, ctx.palette["white"], ctx.palette["cloud"]);
  (void)d;
  return img;
}

Image BannerText(const Def& d, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  // The text comes from the "text" option at 0.58 of the height, on an otherwise empty picture.
  DrawTextCentred(img, *ctx.bold, h * 0.58, 0, 0, w, h, d.Opt("text"), ctx.palette["band_bottom"]);
  return img;
}

// Balls and sparkles drifting up the title; drawn blended, so they glow.
Image Drift(const Def&, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  // Each spot is {x, y, radius}; each gets a white disc and a smaller cloud-coloured disc, 0.35 of
  // the radius, set 0.3 radius up and left.
  const double spots[][3] = {{18, 30, 4},   {220, 64, 3}, {30, 120, 2.5}, {212, 170, 4.5}, {10, 230, 3},
                             {228, 262, 2}, {40, 300, 2}, {200, 12, 2},   {64, 200, 1.8},  {180, 110, 1.8}};
  for (const auto& s : spots) {
    FillEllipse(img, s[0], s[1], s[2], s[2], ctx.palette["white"]);
    FillEllipse(img, s[0] - s[2] * 0.3, s[1] - s[2] * 0.3, s[2] * 0.35, s[2] * 0.35, ctx.palette["cloud"]);
  }
  return img;
}

// Shared by Loading and About: a 2-pixel band_bottom rim around a band_top-to-band_bottom
// gradient, with an optional gold title at y 8.
Image Panel(ArtContext& ctx, int w, int h, const char* title) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  FillRoundRect(img, 0, 0, w, h, 8, p["band_bottom"], p["band_bottom"]);
  FillRoundRect(img, 2, 2, w - 4, h - 4, 6, p["band_top"], p["band_bottom"]);
  if (title) CentredText(img, *ctx.bold, 13, w / 2, 8, title, p["gold"]);
  return img;
}

Image Loading(const Def&, ArtContext& ctx, int w, int h) {
  Image img = Panel(ctx, w, h, nullptr);
  CentredText(img, *ctx.bold, 12, w / 2, 10, "Loading...", ctx.palette["white"]);
  // Three dots 14 pixels apart around the centre, 14 above the bottom; only the last one is gold.
  for (int i = 0; i < 3; ++i)
    FillEllipse(img, w / 2.0 - 14 + i * 14, h - 14, 4, 4, i == 2 ? ctx.palette["gold"] : ctx.palette["white"]);
  return img;
}

Image About(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img = Panel(ctx, w, h, "Teeline 2");
  // Empty strings leave blank gaps; the nine lines run 14 pixels apart from y 30.
  const char* lines[] = {"Version 1.01",   "", "Golf for your pocket:", "pick a club, aim,",
                         "tap to swing.",  "", "Pictures, sounds and",  "fonts made by the",
                         "Teeline 2 team."};
  int y = 30;
  for (const char* l : lines) {
    CentredText(img, *ctx.regular, 10, w / 2, y, l, p["white"]);
    y += 14;
  }
  // The close button is an 80-by-20 pill 28 pixels above the bottom.
  FillRoundRect(img, w / 2.0 - 40, h - 28, 80, 20, 10, p["go_top"], p["go_bottom"]);
  CentredText(img, *ctx.bold, 10, w / 2, h - 24, "Tap to close", p["white"]);
  return img;
}

// A lie badge: a patch of the ground it names, with the name on it.
Image Lie(const Def& d, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  // The "ground" option names a palette colour (grass_near by default); the fill runs from 15%
  // lighter at the top to 15% darker at the bottom.
  Rgba ground = p[d.Opt("ground", "grass_near")];
  FillRoundRect(img, 0, 0, w, h, 5, p["band_bottom"], p["band_bottom"]);
  FillRoundRect(img, 1, 1, w - 2, h - 2, 4, Shade(ground, 1.15), Shade(ground, 0.85));
  std::string tex = d.Opt("texture");
  // The "texture" option picks one overlay below; any other value, or none, leaves the plain
  // patch. "depth" defaults to 1.
  int depth = static_cast<int>(d.Num("depth", 1));
  if (tex == "grass" || tex == "wild") {
    // Blade count is 9 + 4 * depth, so 13 at depth 1; x steps 37 modulo w - 6, which needs w
    // greater than 6. Blades are 5 + 3 * depth + (i % 4) tall and lean -2, 0 or 2, and wild grass
    // gets the darker shade.
    for (int i = 0; i < 9 + depth * 4; ++i) {
      double x = 3 + (i * 37 % (w - 6)), y0 = h - 3.0;
      DrawLine(img, x, y0, x + (i % 3 - 1) * 2, y0 - 5 - depth * 3 - (i % 4), 1.0,
               Shade(ground, tex == "wild" ? 0.55 : 0.7));
    }
  } else if (tex == "sand") {
    // Thirty specks are spread by steps of 29 and 17 modulo the inner size, then depth - 1 rake
    // rings, each 4 narrower and 3 shorter than the one before.
    for (int i = 0; i < 30; ++i) FillRect(img, 2 + i * 29 % (w - 4), 2 + i * 17 % (h - 4), 1, 1, Shade(ground, 0.8));
    for (int i = 1; i < depth; ++i)
      StrokeEllipse(img, w / 2.0, h / 2.0, w / 2.0 - 4 * i, h / 2.0 - 3 * i, 1, Shade(ground, 0.75));
  } else if (tex == "trees") {
    // Four triangles 10 apart, with tips alternating between y 5 and y 8.
    for (int i = 0; i < 4; ++i)
      FillPolygon(img, {6.0 + i * 10, h - 4.0, 11.0 + i * 10, 5.0 + (i % 2) * 3, 16.0 + i * 10, h - 4.0},
                  Shade(ground, 0.6));
  } else if (tex == "planks") {
    for (int x = 5; x < w; x += 6) FillRect(img, x, 2, 1, h - 4, Shade(ground, 0.7));
  } else if (tex == "tee") {
    FillRect(img, w / 2 - 1, h / 2, 3, h / 2 - 3, p["white"]);
    FillEllipse(img, w / 2.0, h / 2.0 - 2, 4, 4, p["white"]);
  } else if (tex == "stripes") {
    for (int x = 0; x < w; x += 8) FillRect(img, x, 1, 4, h - 2, WithAlpha(p["white"], 35));
  }
  // The name on a dark strip along the bottom, so it reads on any ground.
  FillRect(img, 1, h - 12, w - 2, 11, WithAlpha(p["band_bottom"], 190));
  // The label sits in the 11-pixel dark strip, so it reads over every texture above.
  DrawTextCentred(img, *ctx.bold, 9, 0, h - 12, w, 11, d.Opt("label"), p["white"]);
  return img;
}

// Swing meter pieces: an arc ring, its tick marks, a filled disc, the mask
// of the disc, a gauge face, straight gauges and the two position markers.
Image Ring(const Def& d, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  // Inset by one pixel so the stroke stays inside the picture; line width and colour come from
  // options.
  StrokeEllipse(img, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, d.Num("line", 2),
                ctx.palette[d.Opt("colour", "white")]);
  return img;
}

Image Ticks(const Def&, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 2;
  // Twenty-four ticks every 15 degrees. Multiples of 90 start at 0.74 r rather than 0.86 r and are
  // thicker. With y pointing down, 90 degrees is the bottom tick, the only one in the flag colour.
  for (int deg = 0; deg < 360; deg += 15) {
    double a = deg * kPi / 180, in = deg % 90 ? 0.86 : 0.74;
    DrawLine(img, cx + r * in * std::cos(a), cy + r * in * std::sin(a), cx + r * std::cos(a), cy + r * std::sin(a),
             deg % 90 ? 1.2 : 2.2, deg == 90 ? ctx.palette["flag"] : ctx.palette["white"]);
  }
  return img;
}

Image Disc(const Def& d, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h, p[d.Opt("bg", "band_bottom")]);
  // Concentric ellipses from radius w/2 down to 1, each over the last, with t = 1 - r/(w/2). For w
  // = 40, r = 20 gives pure outer colour and r = 10 mixes halfway toward inner. Heights scale by
  // h/w.
  for (int r = w / 2; r > 0; --r) {
    double t = 1.0 - r / (w / 2.0);
    FillEllipse(img, w / 2.0, h / 2.0, r, r * double(h) / w,
                Mix(p[d.Opt("outer", "go_bottom")], p[d.Opt("inner", "gold")], t));
  }
  return img;
}

Image Mask(const Def&, ArtContext&, int w, int h) {
  // Opaque black outside and opaque white inside an ellipse filling the picture.
  Image img(w, h, {0, 0, 0, 255});
  FillEllipse(img, w / 2.0, h / 2.0, w / 2.0, h / 2.0, {255, 255, 255, 255});
  return img;
}

Image GaugeFace(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 3;
  // Power zones round the arc: green, then gold, then red at full power.
  for (int deg = 0; deg < 360; deg += 2) {
    double a = deg * kPi / 180;
    Rgba c = deg < 180 ? p["go_top"] : deg < 270 ? p["gold"] : p["flag"];
    DrawLine(img, cx + (r - 8) * std::cos(a), cy + (r - 8) * std::sin(a), cx + r * std::cos(a), cy + r * std::sin(a),
             2.2, c);
  }
  StrokeEllipse(img, cx, cy, r + 2, r + 2, 1.5, p["white"]);
  return img;
}

Image Bar(const Def& d, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  // Left to right: a calm start, the sweet spot, full power.
  const char* stops[] = {"go_bottom", "go_top", "gold", "flag"};
  for (int x = 0; x < w; ++x) {
    // t runs from 0 to 3 across the width, so w must exceed 1. i is clamped to 2, so the last
    // column mixes gold to flag at fraction 1. For w = 31, x = 10 gives t = 1 and pure go_top.
    double t = x * 3.0 / (w - 1);
    int i = std::min(2, static_cast<int>(t));
    FillRect(img, x, 0, 1, h, Mix(p[stops[i]], p[stops[i + 1]], t - i));
  }
  // The outline is drawn only when the "frame" option is exactly "1".
  if (d.Opt("frame") == "1") StrokeRoundRect(img, 0, 0, w, h, 2, 1, p["white"]);
  return img;
}

Image Marker(const Def& d, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  bool down = d.Opt("dir") == "down";
  Rgba c = ctx.palette[d.Opt("colour", "white")], edge = ctx.palette["ink"];
  std::vector<double> tri = down ? std::vector<double>{0, 0, double(w), 0, w / 2.0, double(h)}
                                 : std::vector<double>{w / 2.0, 0, double(w), double(h), 0, double(h)};
  // An ink triangle with a smaller coloured one inside it gives the marker a dark edge; "down"
  // puts the tip at the bottom, any other value puts it at the top.
  FillPolygon(img, tri, edge);
  std::vector<double> in = down ? std::vector<double>{2, 1, w - 2.0, 1, w / 2.0, h - 2.5}
                                : std::vector<double>{w / 2.0, 2.5, w - 2.0, h - 1.0, 2, h - 1.0};
  FillPolygon(img, in, c);
  return img;
}

Image Gauge3d(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  // A bar seen in perspective, narrow far away and wide near.
  const char* stops[] = {"go_top", "gold", "flag"};
  for (int y = 0; y < h; ++y) {
    // Row width grows from a quarter of w at the top to all of w at the bottom. The colour runs
    // flag at t 0, gold at t 0.5 and go_top at t 1, since i = 1 reverses the pair.
    double t = y / double(h - 1), half = (0.25 + 0.75 * t) * w / 2;
    int i = std::min(1, static_cast<int>(t * 2));
    FillRect(img, static_cast<int>(w / 2 - half), y, static_cast<int>(2 * half), 1,
             Mix(p[stops[2 - i]], p[stops[1 - i]], t * 2 - i));
  }
  return img;
}

Image HoleCup(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h, p["green"]);
  // The cup sits at 0.7 of the height; the pole rises from it to y 2, and the flag runs from the
  // pole to w - 3.
  FillEllipse(img, w / 2.0, h * 0.7, w * 0.3, h * 0.14, p["ink"]);
  DrawLine(img, w / 2.0, h * 0.7, w / 2.0, 2, 1.3, p["white"]);
  FillPolygon(img, {w / 2.0, 2, w - 3.0, 6, w / 2.0, 10}, p["flag"]);
  return img;
}

Image MessagePanel(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  // The gold pill shows as a 2-pixel rim around the green gradient pill drawn inside it.
  FillRoundRect(img, 0, 0, w, h, h / 2.0, p["gold"], p["gold"]);
  FillRoundRect(img, 2, 2, w - 4, h - 4, h / 2.0 - 2, p["band_top"], p["band_bottom"]);
  return img;
}

Image Frame(const Def& d, ArtContext& ctx, int w, int h) {
  Image img(w, h);
  // Only an outline; radius defaults to 2, line width to 1 and colour to white.
  StrokeRoundRect(img, 0, 0, w, h, d.Num("radius", 2), d.Num("line", 1), ctx.palette[d.Opt("colour", "white")]);
  return img;
}

Image WindScale(const Def&, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  FillRoundRect(img, 0, 0, w, h, h / 2.0, WithAlpha(p["band_bottom"], 200), WithAlpha(p["band_bottom"], 200));
  DrawLine(img, 6, h / 2.0, w - 6, h / 2.0, 1, p["white"]);
  // Nine ticks evenly spaced from x 6 to w - 6; ticks 0, 4 and 8 reach 4 pixels either side of the
  // centre line, the others 2.
  for (int i = 0; i <= 8; ++i) {
    double x = 6 + (w - 12) * i / 8.0;
    DrawLine(img, x, h / 2.0 - (i % 4 ? 2 : 4), x, h / 2.0 + (i % 4 ? 2 : 4), 1, p["white"]);
  }
  return img;
}

Image Badge(const Def& d, ArtContext& ctx, int w, int h) {
  const Palette& p = ctx.palette;
  Image img(w, h);
  // A band_bottom disc with a gold disc 1.5 pixels inside it forms the rim; the text is 0.7 of the
  // height.
  FillEllipse(img, w / 2.0, h / 2.0, w / 2.0, h / 2.0, p["band_bottom"]);
  FillEllipse(img, w / 2.0, h / 2.0, w / 2.0 - 1.5, h / 2.0 - 1.5, p["gold"]);
  DrawTextCentred(img, *ctx.bold, h * 0.7, 0, 0, w, h, d.Opt("text"), p["ink"]);
  return img;
}

}  // namespace

ArtFn FindArt(const std::string& name) {
  static const struct {
    const char* name;
    ArtFn fn;
  } kArt[] = {{"title", ArtTitle},
              {"select", ArtSelect},
              {"scorecard", ArtScoreCard},
              {"highscores", ArtHighScores},
              {"congratulations", ArtCongratulations},
              {"roundend", ArtRoundEnd},
              {"rankingback", ArtRankingBack},
              {"logo", Logo},
              {"banner", Banner},
              {"bannertext", BannerText},
              {"drift", Drift},
              {"loading", Loading},
              {"about", About},
              {"lie", Lie},
              {"ring", Ring},
              {"ticks", Ticks},
              {"disc", Disc},
              {"mask", Mask},
              {"gaugeface", GaugeFace},
              {"bar", Bar},
              {"marker", Marker},
              {"gauge3d", Gauge3d},
              {"holecup", HoleCup},
              {"msgpanel", MessagePanel},
              {"frame", Frame},
              {"windscale", WindScale},
              {"badge", Badge}};
  // Linear search with an exact, case-sensitive match; an unknown name returns nullptr, which
  // PaintPicture reports as an error.
  for (const auto& a : kArt)
    if (name == a.name) return a.fn;
  return nullptr;
}

}  // namespace asset
