/*
 * Builds PNG previews from a packed data file. LoadArt opens the archive, reads each .blk member's
 * entries and decodes every .raw and .lle picture into Art, keyed by name. Each screen function
 * then paints those pictures and font texts onto a fresh 240 x 320 Image at fixed positions,
 * silently skipping any name missing from Art. WritePreviews loads the art and both fonts before
 * composing, then writes the screens, one contact sheet per block and the congratulations picture.
 */
#include "tools/asset/preview.h"

#include <fstream>
#include <iterator>
#include <map>

#include "tools/asset/block_read.h"
#include "tools/asset/fnt_text.h"
#include "tools/asset/png_file.h"
#include "tools/asset/rar_check.h"

namespace asset {

namespace {

// Reads the whole file as bytes, returning false only when it cannot be opened.
bool ReadAll(const std::string& path, Bytes* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

// The pictures of every block by name, decoded.
struct Art {
  // Holds one picture per name, so a name found in two blocks keeps the later one.
  std::map<std::string, Image> pics;
  // Keys are archive member names. Only entries that decoded are listed, so Get finds every name
  // here.
  std::map<std::string, std::vector<std::string>> byBlock;  // picture names in block order

  const Image* Get(const std::string& name) const {
    auto it = pics.find(name);
    return it == pics.end() ? nullptr : &it->second;
  }
  // Copies rather than composites. Pixels with alpha 0 are skipped, and every other source pixel
  // replaces the screen's, or with `blended` is averaged half and half with it. The result is made
  // opaque, and pixels off the screen, including negative positions, are clipped.
  void Draw(Image& screen, const std::string& name, int x, int y, bool blended = false) const {
    const Image* p = Get(name);
    if (!p) return;
    for (int j = 0; j < p->height; ++j)
      for (int i = 0; i < p->width; ++i) {
        const Rgba& s = p->At(i, j);
        if (!s.a || !screen.Inside(x + i, y + j)) continue;
        Rgba& d = screen.At(x + i, y + j);
        d = blended ? Mix(d, s, 0.5) : s;
        d.a = 255;
      }
  }
  // A ".raw" over the whole screen, from column `fromX`.
  void Background(Image& screen, const std::string& name, int fromX = 0) const {
    // A straight copy clipped to both sizes; a shorter or narrower picture leaves the rest of the
    // screen as it was.
    const Image* p = Get(name);
    if (!p) return;
    for (int y = 0; y < screen.height && y < p->height; ++y)
      for (int x = 0; x < screen.width && fromX + x < p->width; ++x) screen.At(x, y) = p->At(fromX + x, y);
  }
};

bool LoadArt(const std::string& dataFile, Art* art, std::string* error) {
  Bytes dat;
  if (!ReadAll(dataFile, &dat)) {
    *error = "cannot read " + dataFile;
    return false;
  }
  std::vector<RarMember> members;
  if (!ReadStoredRar(dat, &members, error)) return false;
  for (const RarMember& m : members) {
    std::vector<BlockMember> entries;
    // Only members ending in .blk are read, and a block that fails to parse fails the whole load.
    if (m.name.size() < 4 || m.name.compare(m.name.size() - 4, 4, ".blk") != 0) continue;
    if (!ReadBlock(m.data, &entries, error)) return false;
    for (const BlockMember& e : entries) {
      Image img;
      std::string why;
      const uint8_t* p = m.data.data() + e.offset;
      bool raw = e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".raw") == 0;
      bool lle = e.name.size() > 4 && e.name.compare(e.name.size() - 4, 4, ".lle") == 0;
      // Entries with other extensions, or whose bytes do not decode, are left out without error,
      // and the reason in `why` is dropped.
      if ((raw && DecodeRaw(p, e.size, &img, &why)) || (lle && DecodeLle(p, e.size, &img, nullptr, &why))) {
        art->pics[e.name] = std::move(img);
        art->byBlock[m.name].push_back(e.name);
      }
    }
  }
  return true;
}

// Text colours as 16-bit RGB565 values.
constexpr uint16_t kWhite = 0xFFFF, kBlack = 0x0000, kYellow = 0xFFE0, kRed = 0xF800, kGreen = 0x07E0, kOrange = 0xFF00,
                   kBlue = 0x001F;

Image Title(const Art& a, const FntText& def) {
  Image s(240, 320);
  a.Background(s, "teeline2.raw");
  a.Draw(s, "ws.lle", 20, 10, true);
  a.Draw(s, "bs.lle", 20, 11, true);
  a.Draw(s, "newrnd_n.lle", 90, 277);
  a.Draw(s, "quit_n.lle", 167, 299);
  a.Draw(s, "prac_s.lle", 90, 299);
  a.Draw(s, "resume_n.lle", 167, 277);
  a.Draw(s, "logo.lle", 16, 40);
  def.Draw(s, 61, 135, kBlack, "Tee off anywhere!");
  a.Draw(s, "feel.lle", 0, 79, true);
  // Draw clips rows above the screen, so this copy at 79 - 320 shows only the picture's rows from
  // 241 down.
  a.Draw(s, "feel.lle", 0, -241, true);
  def.Draw(s, 4, 306, kWhite, "1.01");
  return s;
}

Image SelectCourse(const Art& a, const FntText& def) {
  Image s(240, 320);
  a.Background(s, "select.raw", 0);
  a.Draw(s, "practice.lle", 4, 2);
  FillRect(s, 70, 45, 140, 110, {180, 200, 180, 255});
  def.Draw(s, 96, 92, kBlack, "course logo");
  const int xs[9] = {39, 59, 78, 98, 118, 137, 157, 176, 196};
  for (int r = 0; r < 2; ++r)
    for (int i = 0; i < 9; ++i) a.Draw(s, (i + r) % 3 ? "radio_n.lle" : "radio_s.lle", xs[i], 220 + 35 * r);
  a.Draw(s, "bleft1.lle", 50, 173);
  a.Draw(s, "bright2.lle", 184, 173);
  def.Draw(s, 94, 188, kYellow, "(Select Holes To Practice)");
  a.Draw(s, "back_n.lle", 8, 292);
  a.Draw(s, "next_s.lle", 159, 292);
  return s;
}

Image SelectPlayers(const Art& a, const FntText& def) {
  Image s(240, 320);
  // Takes the picture's columns from 240 on, where the course page used those from 0.
  a.Background(s, "select.raw", 240);
  a.Draw(s, "nround.lle", 4, 2);
  const char* names[] = {"Alice", "Computer 2", "Bob Longname"};
  for (int k = 0; k < 3; ++k) {
    a.Draw(s, k == 1 ? "computer1.lle" : k == 2 ? "human2.lle" : "human1.lle", 20, 52 + 45 * k);
    // The first entry gets no remove button.
    if (k) a.Draw(s, k == 2 ? "remove2.lle" : "remove1.lle", 148, 52 + 45 * k);
    def.Draw(s, 36, 78 + 45 * k, kWhite, names[k]);
  }
  a.Draw(s, "add1.lle", 148, 52 + 45 * 3);
  a.Draw(s, "stroke1.lle", 148, 261);
  a.Draw(s, "back_s.lle", 8, 292);
  a.Draw(s, "next_n.lle", 159, 292);
  return s;
}

Image ScoreCard(const Art& a, const FntText& ver) {
  Image s(240, 320);
  a.Background(s, "sboard.raw");
  a.Draw(s, "ok1.lle", 14, 297);
  std::string name = "Alice";
  // Centred on x 120 using the text's measured width.
  ver.Draw(s, 120 - ver.Measure(name) / 2, 45, kBlack, name);
  a.Draw(s, "left1.lle", 21, 44);
  a.Draw(s, "right2.lle", 182, 44);
  const int par[18] = {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 4, 5, 4, 4, 3, 4, 5};
  for (int k = 0; k < 9; ++k) {
    int y = 96 + 20 * k;
    ver.Draw(s, 50, y, kBlack, std::to_string(par[k]));
    // The shown scores are par with fixed offsets: one over on holes 1, 4 and 7, and one under on
    // hole 5. The back nine's third hole shows 4 + 6 = 10.
    ver.Draw(s, 91, y, kRed, std::to_string(par[k] + (k % 3 == 0) - (k == 4)));
    ver.Draw(s, 149, y, kBlack, std::to_string(par[9 + k]));
    ver.Draw(s, 190, y, kRed, std::to_string(par[9 + k] + (k == 2) * 6));
  }
  ver.Draw(s, 160, 300, kWhite, "80        +8");
  return s;
}

Image HighScores(const Art& a, const FntText& ver) {
  Image s(240, 320);
  a.Background(s, "hscores.raw");
  a.Draw(s, "ok2.lle", 14, 297);
  const char* names[] = {"Alice", "Bob", "Carol", "Dan"};
  for (int r = 0; r < 4; ++r) {
    ver.Draw(s, 44, 70 + 15 * r, kBlack, names[r]);
    // The first row shows -1, and the others show +2, +4 and +6.
    ver.Draw(s, 124, 70 + 15 * r, kBlack, r ? "+" + std::to_string(r * 2) : "-1");
    ver.Draw(s, 44, 220 + 15 * r, kBlack, names[3 - r]);
    // Scores 280, 263, 246 and 229, with the names in reverse order.
    ver.Draw(s, 124, 220 + 15 * r, kBlack, std::to_string(280 - r * 17));
  }
  return s;
}

// Stands in for the 3D view: sky over grass.
Image CourseBackdrop() {
  Image s(240, 320);
  VerticalGradient(s, 0, 0, 240, 140, {62, 142, 208, 255}, {214, 238, 251, 255});
  VerticalGradient(s, 0, 140, 240, 180, {124, 194, 101, 255}, {47, 125, 50, 255});
  return s;
}

// The golf screen with the control panel open and the club choice shown.
Image GolfPanel(const Art& a, const FntText& def) {
  Image s = CourseBackdrop();
  a.Draw(s, "holeinfo_bar.raw", 0, 10);
  def.Draw(s, 4, 0, kYellow, "[Top View]");
  def.Draw(s, 4, 13, kBlue, "Pine Valley Links");
  def.Draw(s, 4, 24, kBlue, "Hole #7");
  def.Draw(s, 4, 37, kBlack, "Alice");
  a.Draw(s, "lie_fairway.lle", 192, 14);
  a.Draw(s, "windline.lle", 170, 50);
  a.Draw(s, "gridon1.lle", 160, 235);
  a.Draw(s, "c_left1.lle", 0, 202);
  a.Draw(s, "c_right2.lle", 21, 202);
  const char* club[] = {"club1_s.lle", "club2_n.lle", "club3_n.lle", "club4_n.lle"};
  const char* spin[] = {"spin_1n.lle", "spin_2s.lle", "spin_3n.lle", "spin_4n.lle"};
  for (int i = 0; i < 4; ++i) {
    a.Draw(s, club[i], 43 * i, 217);
    a.Draw(s, spin[i], 43 * i, 260);
  }
  a.Draw(s, "mbutton2.lle", 0, 295);
  a.Draw(s, "infobar.raw", 10, 295);
  a.Draw(s, "swbutton.lle", 164, 297);
  a.Draw(s, "menu1.lle", 190, 296);
  // The x returned by Draw is where the next piece of text, in another colour, starts.
  int x = def.Draw(s, 37, 295, kOrange, " 245");
  def.Draw(s, x, 295, kWhite, " / 412y,  Par 4");
  def.Draw(s, 39, 306, kWhite, "+2");
  x = def.Draw(s, 70, 306, kOrange, "Shot 3");
  def.Draw(s, x + 5, 306, kGreen, "Alice");
  def.Draw(s, 13, 295, kGreen, "W1");
  def.Draw(s, 13, 306, kWhite, "250");
  return s;
}

// Aiming controls, the in-game menu with its view sub-menu, a message.
Image GolfMenu(const Art& a, const FntText& def) {
  Image s = CourseBackdrop();
  a.Draw(s, "left_turn1.lle", 4, 256);
  a.Draw(s, "hole2.lle", 83, 256);
  a.Draw(s, "right_turn1.lle", 202, 256);
  a.Draw(s, "gridoff2.lle", 160, 235);
  a.Draw(s, "mbutton1.lle", 0, 295);
  a.Draw(s, "menu2.lle", 190, 296);
  const char* items[] = {"about", "option", "muligan", "view", "swing", "save", "score", "m_menu", "pause", "exit"};
  int x = 58, y = 49;
  // The menu is an 8-row top piece at y 49, then ten items 22 rows apart, each with its label
  // inset by 4 and 1, then the end piece. Item 3 takes the '2' variant of its label.
  a.Draw(s, "menu_top.raw", x, y);
  y += 8;
  for (int i = 0; i < 10; ++i, y += 22) {
    a.Draw(s, "menuitem.raw", x, y);
    a.Draw(s, std::string(items[i]) + (i == 3 ? "2.lle" : "1.lle"), x + 4, y + 1);
  }
  a.Draw(s, "menu_end.raw", x, y);
  const char* sub[] = {"top", "far", "target", "normal"};
  // The sub-menu starts level with item 3, at 49 + 8 + 66 = 123, and its first label takes the '2'
  // variant.
  y = 49 + 8 + 3 * 22;
  a.Draw(s, "sub_top.raw", 140, y);
  y += 8;
  for (int i = 0; i < 4; ++i, y += 22) {
    a.Draw(s, "subitem.raw", 140, y);
    a.Draw(s, std::string(sub[i]) + (i == 0 ? "2.lle" : "1.lle"), 144, y + 1);
  }
  a.Draw(s, "sub_end.raw", 140, y);
  a.Draw(s, "msgpanel2.lle", 30, 20);
  std::string msg = "Ball Traveled 212.40 Yards";
  def.Draw(s, 120 - def.Measure(msg) / 2, 25, kWhite, msg);
  return s;
}

// Loading and about panels, the swing meter pieces and the lie badges.
Image GolfPieces(const Art& a, const FntText& ver) {
  Image s(240, 320, {90, 110, 95, 255});
  a.Draw(s, "loading.lle", 0, 0);
  a.Draw(s, "render.lle", 100, 0);
  a.Draw(s, "holecup.raw", 200, 0);
  a.Draw(s, "blankbutton.lle", 196, 30);
  a.Draw(s, "circle_fill.raw", 0, 160);
  a.Draw(s, "c_gauge.lle", 0, 160);
  a.Draw(s, "circle_a.lle", 0, 160);
  a.Draw(s, "circle_line.lle", 104, 160);
  a.Draw(s, "c_mask.raw", 104 + 25, 185);
  a.Draw(s, "3dgauge.lle", 110, 215);
  a.Draw(s, "gauge.raw", 20, 264);
  a.Draw(s, "sw_grad.raw", 20, 284);
  a.Draw(s, "powerpos.lle", 150, 252);
  a.Draw(s, "dirpos.lle", 170, 280);
  a.Draw(s, "mapline.lle", 210, 160);
  const char* lies[] = {"tee",      "fairway", "green",   "gr",      "forest", "bridge", "bunker-1", "bunker-2",
                        "bunker-3", "rough-1", "rough-2", "rough-3", "wild-1", "wild-2", "wild-3"};
  // Badges go in five columns 47 apart and rows 32 apart, so badge 7 lands at x 96, y 90.
  for (int i = 0; i < 15; ++i) a.Draw(s, std::string("lie_") + lies[i] + ".lle", 2 + (i % 5) * 47, 58 + (i / 5) * 32);
  a.Draw(s, "msgpanel3.lle", 4, 293);
  std::string pause = "Click Any Place To Resume!";
  ver.Draw(s, 120 - ver.Measure(pause) / 2, 302, kWhite, pause);
  return s;
}

Image GolfAbout(const Art& a) {
  Image s(240, 320, {90, 110, 95, 255});
  a.Draw(s, "about.lle", 40, 62);
  a.Draw(s, "msgpanel1.lle", 60, 20);
  return s;
}

// Every picture of a block smaller than the screen, side by side on a
// checkered ground (transparent parts show the checks), at twice the size.
Image Sheet(const Art& a, const std::vector<std::string>& names) {
  const int width = 480, gap = 4;
  int x = gap, y = gap, rowH = 0;
  std::vector<std::pair<int, int>> at;
  for (const std::string& n : names) {
    const Image* p = a.Get(n);
    // Each picture takes twice its size plus a 4-pixel gap, so a 30 x 20 picture fills 60 x 40 and
    // moves x on by 64.
    int w = p->width * 2, h = p->height * 2;
    // Pictures 240 wide or more get no room but keep an entry, so `at` stays index-aligned with
    // `names`.
    if (p->width >= 240) w = h = 0;
    // Wraps to a new row when the next picture would pass 480, starting below the tallest picture
    // of the current row.
    if (x + w > width) x = gap, y += rowH + gap, rowH = 0;
    at.push_back({x, y});
    x += w + gap;
    rowH = std::max(rowH, h);
  }
  // The sheet's height ends after the last row plus one gap.
  Image s(width, y + rowH + gap);
  for (int j = 0; j < s.height; ++j)
    for (int i = 0; i < s.width; ++i)
      s.At(i, j) = ((i / 8 + j / 8) % 2) ? Rgba{150, 150, 150, 255} : Rgba{200, 200, 200, 255};
  for (size_t k = 0; k < names.size(); ++k) {
    const Image* p = a.Get(names[k]);
    if (p->width >= 240) continue;
    for (int j = 0; j < p->height * 2; ++j)
      for (int i = 0; i < p->width * 2; ++i)
        if (p->At(i / 2, j / 2).a) s.At(at[k].first + i, at[k].second + j) = p->At(i / 2, j / 2);
  }
  return s;
}

}  // namespace

bool WritePreviews(const std::string& dataFile, const std::string& fontDir, const std::string& outDir,
                   std::string* error) {
  Art art;
  if (!LoadArt(dataFile, &art, error)) return false;
  Bytes d13, ver;
  FntText def, verdana;
  // Both fonts must load, or no PNG is written.
  if (!ReadAll(fontDir + "/default13.fnt", &d13) || !def.Load(d13) || !ReadAll(fontDir + "/Verdana.fnt", &ver) ||
      !verdana.Load(ver)) {
    *error = "cannot load the fonts in " + fontDir;
    return false;
  }
  // All nine screens are composed before any file is written.
  const std::pair<const char*, Image> shots[] = {{"title", Title(art, def)},
                                                 {"select-course", SelectCourse(art, def)},
                                                 {"select-players", SelectPlayers(art, def)},
                                                 {"scorecard", ScoreCard(art, verdana)},
                                                 {"highscores", HighScores(art, verdana)},
                                                 {"golf-panel", GolfPanel(art, def)},
                                                 {"golf-menu", GolfMenu(art, def)},
                                                 {"golf-pieces", GolfPieces(art, verdana)},
                                                 {"golf-about", GolfAbout(art)}};
  // The first failed write stops everything and keeps its error.
  for (const auto& [name, img] : shots)
    if (!WritePng(outDir + "/" + name + ".png", img, error)) return false;
  for (const auto& [block, names] : art.byBlock) {
    // Takes the file name after the last slash or backslash (the whole name when there is none),
    // minus its last four characters; a member named gfx/menu.blk gives sheet-menu.png.
    std::string leaf = block.substr(block.find_last_of("\\/") + 1);
    if (!WritePng(outDir + "/sheet-" + leaf.substr(0, leaf.size() - 4) + ".png", Sheet(art, names), error))
      return false;
  }
  // Written only when the data holds that picture.
  if (const Image* c = art.Get("congry.raw")) {
    if (!WritePng(outDir + "/congratulations.png", *c, error)) return false;
  }
  return true;
}

}  // namespace asset
