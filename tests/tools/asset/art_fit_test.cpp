// The pictures fit where the screens draw them (a button ends before the next
// control begins), full pictures have the screen's size, and every pressed
// look is clearly different from its normal look.

#include <gtest/gtest.h>

#include <cstdlib>

#include "datafile_fixture.h"
#include "tools/asset/game_names.h"

using namespace asset;

namespace {

// Finds the name in kGameMembers to learn its block, finds the member in that block of the built
// data, and decodes it as .raw or .lle by which extension appears in the name. A missing block or
// member gives a default Image; a name the game does not use also records a test failure.
Image Picture(const std::string& name) {
  for (const GameMember& g : kGameMembers) {
    if (name != g.member) continue;
    size_t size = 0;
    const Bytes* block = asset_test::Block(g.block);
    const uint8_t* p = block ? asset_test::FindMember(*block, name, &size) : nullptr;
    Image img;
    std::string error;
    if (p && name.find(".raw") != std::string::npos) DecodeRaw(p, size, &img, &error);
    if (p && name.find(".lle") != std::string::npos) DecodeLle(p, size, &img, nullptr, &error);
    return img;
  }
  ADD_FAILURE() << name << " is not a name the game uses";
  return {};
}

TEST(ArtFit, PicturesEndBeforeTheNextControl) {
  // Picture, where it is drawn, and the right and bottom edges it must not pass.
  const struct {
    const char* name;
    int x, y, right, bottom;
  } places[] = {
      {"newrnd_n.lle", 90, 277, 167, 299},
      {"resume_n.lle", 167, 277, 240, 299},
      {"prac_n.lle", 90, 299, 167, 320},
      {"quit_n.lle", 167, 299, 240, 320},
      {"logo.lle", 16, 40, 240, 135},
      {"ws.lle", 20, 10, 240, 40},
      {"nround.lle", 4, 2, 240, 45},
      {"practice.lle", 4, 2, 240, 45},
      {"back_n.lle", 8, 292, 159, 320},
      {"next_n.lle", 159, 292, 240, 320},
      {"bleft1.lle", 50, 173, 184, 188},
      {"bright1.lle", 184, 173, 240, 188},
      {"radio_n.lle", 39, 220, 59, 255},
      {"level_n.lle", 8, 78, 22, 92},
      {"human1.lle", 20, 52, 148, 78},
      {"computer1.lle", 20, 52, 148, 78},
      {"remove1.lle", 148, 52, 240, 97},
      {"add1.lle", 148, 187, 240, 261},
      {"stroke1.lle", 148, 261, 240, 292},
      {"match1.lle", 148, 261, 240, 292},
      {"ok1.lle", 14, 297, 160, 320},
      {"left1.lle", 21, 44, 60, 72},
      {"right1.lle", 182, 44, 240, 72},
      {"loading.lle", 74, 133, 240, 320},
      {"about.lle", 40, 62, 200, 258},
      {"menu1.lle", 190, 296, 240, 320},
      {"mbutton1.lle", 0, 295, 10, 320},
      {"infobar.raw", 10, 295, 162, 320},
      {"swbutton.lle", 164, 297, 187, 320},
      {"c_left1.lle", 0, 202, 21, 217},
      {"c_right1.lle", 21, 202, 43, 217},
      {"club1_n.lle", 0, 217, 43, 260},
      {"club4_n.lle", 129, 217, 172, 260},
      {"spin_1n.lle", 0, 260, 43, 295},
      {"spin_4n.lle", 129, 260, 172, 295},
      {"hole1.lle", 83, 256, 202, 295},
      {"left_turn1.lle", 4, 256, 83, 295},
      {"right_turn1.lle", 202, 256, 240, 295},
      {"gridon1.lle", 160, 235, 202, 256},
      {"gridoff1.lle", 160, 235, 202, 256},
      {"1.lle", 36, 77, 56, 94},
  };
  for (const auto& p : places) {
    Image img = Picture(p.name);
    // Stops at the first picture that did not decode, since the edge checks on a zero size would
    // prove nothing.
    ASSERT_GT(img.width, 0) << p.name;
    EXPECT_LE(p.x + img.width, p.right) << p.name << " is " << img.width << " wide";
    EXPECT_LE(p.y + img.height, p.bottom) << p.name << " is " << img.height << " high";
  }
  // The in-game menu from y 49 must end above the panel at y 295, and its
  // items fit on their grounds.
  int menu = Picture("menu_top.raw").height + 10 * Picture("menuitem.raw").height + Picture("menu_end.raw").height;
  EXPECT_LE(49 + menu, 295);
  // The 4 spare pixels leave room beside the label on its menuitem ground.
  EXPECT_LE(Picture("about1.lle").width, Picture("menuitem.raw").width - 4);
  EXPECT_LE(Picture("about1.lle").height, Picture("menuitem.raw").height);
  EXPECT_LE(Picture("top1.lle").width, Picture("subitem.raw").width - 4);
}

TEST(ArtFit, FullPicturesHaveTheScreensSize) {
  // Each of these fills the 240 × 320 screen.
  for (const char* name : {"teeline2.raw", "sboard.raw", "hscores.raw", "congry.raw", "irs_back.raw"}) {
    Image img = Picture(name);
    EXPECT_EQ(img.width, 240) << name;
    EXPECT_EQ(img.height, 320) << name;
  }
  Image select = Picture("select.raw");
  // select.raw is twice the screen's width.
  EXPECT_EQ(select.width, 480);
  EXPECT_EQ(select.height, 320);
}

// "x_n" / "x_s", "x1" / "x2" and "spin_kn" / "spin_ks" pairs of one control.
std::string PressedOf(const std::string& n) {
  // Gives the pressed look's name, or empty when the name has none: names starting with lie_ or
  // msgpanel, names under 6 characters, and names without a final .lle. Examples: "club1_n.lle"
  // gives "club1_s.lle", "spin_1n.lle" gives "spin_1s.lle", "left1.lle" gives "left2.lle".
  if (n.find("lie_") == 0 || n.find("msgpanel") == 0 || n.size() < 6 || n.find(".lle") != n.size() - 4) return "";
  std::string base = n.substr(0, n.size() - 4);
  // The "_n" rule comes first, so "club1_n" becomes "club1_s" and not a "2" name.
  if (base.size() >= 2 && base.compare(base.size() - 2, 2, "_n") == 0)
    return base.substr(0, base.size() - 2) + "_s.lle";
  if (base.find("spin_") == 0 && base.back() == 'n') return base.substr(0, base.size() - 1) + "s.lle";
  if (base.back() == '1' && base.size() > 1) return base.substr(0, base.size() - 1) + "2.lle";
  return "";
}

TEST(ArtFit, PressedLooksDifferClearly) {
  int pairs = 0;
  for (const GameMember& g : kGameMembers) {
    std::string pressed = PressedOf(g.member);
    if (pressed.empty()) continue;
    Image a = Picture(g.member), b = Picture(pressed);
    ASSERT_EQ(a.width, b.width) << g.member;
    ASSERT_EQ(a.height, b.height) << g.member;
    size_t differ = 0;
    for (size_t i = 0; i < a.px.size(); ++i) {
      const Rgba &p = a.px[i], &q = b.px[i];
      // A pixel counts as different when its alpha changes or its r, g and b distances add up past
      // 60; (100,100,100) against (120,125,120) sums to 65 and counts.
      if (p.a != q.a || std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60) ++differ;
    }
    // More than 30% of the pixels must differ; multiplying keeps it in integers, so 1000 pixels
    // need at least 301 that differ.
    EXPECT_GT(differ * 10, a.px.size() * 3) << g.member << " and " << pressed << " look alike";
    ++pairs;
  }
  // At least 50 pairs must be compared, so a naming change that makes PressedOf match nothing
  // cannot pass unnoticed.
  EXPECT_GE(pairs, 50);
}

}  // namespace
