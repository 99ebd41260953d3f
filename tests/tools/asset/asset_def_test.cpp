// The definition files: words, quotes, comments and colours as the art's
// authors write them, and clear messages (file and line) for mistakes.

#include <gtest/gtest.h>

#include <fstream>

#include "tools/asset/asset_def.h"
#include "tools/asset/data_file.h"

using namespace asset;

namespace {

// Writes text to a file called name in the working directory and returns name, so a call can go
// straight in as ReadBlockDef's path and error messages quote that name.
std::string Write(const std::string& name, const std::string& text) {
  std::ofstream(name) << text;
  return name;
}

TEST(AssetDef, WordsQuotesCommentsAndColours) {
  BlockDef def;
  std::string error;
  // A '#' starts a comment only where it begins a word outside quotes; inside a name (hole#.lle),
  // after "top=" or within quotes it stays part of the text.
  ASSERT_TRUE(ReadBlockDef(Write("ok.def",
                                 "# heading\n"
                                 "block teeline2dat\\x\\x.blk\n"
                                 "\n"
                                 "button a_n.lle a_s.lle size=72x21 label=\"New Round\" top=#FF8000  # note\n"
                                 "label hole#.lle text=\"a # b\"\n"),
                           &def, &error))
      << error;
  EXPECT_EQ(def.member, "teeline2dat\\x\\x.blk");
  ASSERT_EQ(def.items.size(), 2u);
  const Def& b = def.items[0];
  EXPECT_EQ(b.kind, "button");
  EXPECT_EQ(b.names, (std::vector<std::string>{"a_n.lle", "a_s.lle"}));
  EXPECT_EQ(b.Opt("label"), "New Round");
  EXPECT_EQ(b.Opt("top"), "#FF8000");
  EXPECT_EQ(b.where, "ok.def:4");
  EXPECT_EQ(def.items[1].names, (std::vector<std::string>{"hole#.lle"}));
  EXPECT_EQ(def.items[1].Opt("text"), "a # b");
  int w = 0, h = 0;
  EXPECT_TRUE(ParseSize("72x21", &w, &h));
  // Folding width and height into one number checks both at once: 72x21 gives 7221.
  EXPECT_EQ(w * 100 + h, 7221);
  // Refused in turn: one number only, no width, a zero width, three parts, and a width that is too
  // large.
  for (const char* bad : {"72", "x21", "0x5", "72x21x3", "99999x1"}) EXPECT_FALSE(ParseSize(bad, &w, &h)) << bad;
}

TEST(AssetDef, MistakesNameTheirPlace) {
  const struct {
    const char* text;
    const char* says;
  } cases[] = {
      {"button a.lle size=10x10\n", "must start with \"block MEMBER\""},
      {"block a.blk\nbutton a.lle label=\"open\n", "bad.def:2: a quote is not closed"},
      {"block a.blk\nblock b.blk\n", "bad.def:2"},
      {"# nothing\n", "no \"block MEMBER\" line"},
  };
  for (const auto& c : cases) {
    BlockDef def;
    std::string error;
    EXPECT_FALSE(ReadBlockDef(Write("bad.def", c.text), &def, &error)) << c.text;
    // Only part of each message needs to appear, enough to show it names the mistake and, where
    // given, file and line.
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(AssetDef, PaintingMistakesAreReported) {
  ArtKit kit;
  std::string error;
  // Painting needs the source assets and the font folder to be opened first.
  ASSERT_TRUE(kit.Open(std::string(TEEL_SOURCE_DIR) + "/assets", TEEL_FONT_DIR, &error)) << error;
  const struct {
    const char* line;
    const char* says;
  } cases[] = {
      {"button a.lle\n", "needs size=WxH"},
      {"picture a.lle size=4x4 art=nothing\n", "no art routine \"nothing\""},
      {"sound a.wav recipe=kazoo\n", "no sound recipe \"kazoo\""},
      {"frobnicate a.lle\n", "unknown kind \"frobnicate\""},
      {"panel a.raw size=4x4 top=no_such_colour\n", "no colour \"no_such_colour\""},
      {"button a.lle a.lle size=8x8\n", "\"a.lle\" is added twice"},
  };
  for (const auto& c : cases) {
    RarMember m;
    // Clearing error keeps each case's message from running on from the last one.
    error.clear();
    EXPECT_FALSE(BuildBlock(Write("paint.def", std::string("block a.blk\n") + c.line), kit, &m, nullptr, &error))
        << c.line;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  ArtKit noFonts;
  // A missing font folder must be reported, naming the fonts-dejavu-core package.
  EXPECT_FALSE(noFonts.Open(std::string(TEEL_SOURCE_DIR) + "/assets", "/nonexistent", &error));
  EXPECT_NE(error.find("fonts-dejavu-core"), std::string::npos) << error;
}

}  // namespace
