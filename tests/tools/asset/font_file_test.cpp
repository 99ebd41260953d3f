// The ".fnt" writer: header, glyph records and bitmaps as the game's loader
// reads them, and the two fonts' sizes against the places texts are drawn.

#include <gtest/gtest.h>

#include "tools/asset/fnt_text.h"
#include "tools/asset/font_file.h"
#include "tools/asset/font_list.h"

using namespace asset;

namespace {

struct Record {
  uint32_t present, width, height;
  int32_t offX, offY, advance;
};

Record At(const Bytes& f, unsigned c) {
  const uint8_t* r = &f[kFntHeaderBytes + c * kFntRecordBytes];
  return {LoadU32(r),
          LoadU32(r + 4),
          LoadU32(r + 8),
          static_cast<int32_t>(LoadU32(r + 12)),
          static_cast<int32_t>(LoadU32(r + 16)),
          static_cast<int32_t>(LoadU32(r + 20))};
}

Bytes Font(const char* file) {
  std::vector<FontDef> list;
  std::string error;
  EXPECT_TRUE(ReadFontList(std::string(TEEL_SOURCE_DIR) + "/assets/fonts.txt", &list, &error)) << error;
  for (const FontDef& d : list)
    if (d.file == file) {
      Bytes b;
      EXPECT_TRUE(BuildFont(d, TEEL_FONT_DIR, &b, &error)) << error;
      return b;
    }
  ADD_FAILURE() << file << " is not in assets/fonts.txt";
  return {};
}

TEST(FontFile, LayoutMatchesTheLoader) {
  Bytes f = Font("default13.fnt");
  ASSERT_GT(f.size(), kFntBitmapsOffset);
  EXPECT_GE(LoadU32(&f[0]), 12u);  // about 13 pixels a line
  EXPECT_LE(LoadU32(&f[0]), 14u);
  EXPECT_GT(LoadU32(&f[4]), 6u);  // ascent
  EXPECT_GT(LoadU32(&f[8]), 1u);  // space advance
  size_t bitmaps = 0;
  for (unsigned c = 0; c < 256; ++c) {
    Record r = At(f, c);
    if (c < 33) {
      EXPECT_EQ(r.present, 0u) << c;
    }
    if ((c > 32 && c < 127) || c >= 0xC0) {
      EXPECT_EQ(r.present, 1u) << "code " << c << " should have a glyph";
    }
    if (r.present) {
      EXPECT_GT(r.width * r.height, 0u);
      EXPECT_GT(r.advance, 0);
      bitmaps += r.width * r.height;
    }
  }
  EXPECT_EQ(f.size(), kFntBitmapsOffset + bitmaps);
  // Anti-aliased: coverage takes values between 0 and 255.
  bool partial = false;
  for (size_t i = kFntBitmapsOffset; i < f.size(); ++i) partial |= f[i] > 0 && f[i] < 255;
  EXPECT_TRUE(partial);
}

TEST(FontFile, TextsFitWhereTheyAreDrawn) {
  FntText small, verdana;
  ASSERT_TRUE(small.Load(Font("default13.fnt")));
  ASSERT_TRUE(verdana.Load(Font("Verdana.fnt")));
  // The practice hint from x 94 to the screen's edge.
  EXPECT_LE(94 + small.Measure("(Select Holes To Practice)"), 240);
  // The panel's distance line from x 37 to the swing button's area at 162.
  EXPECT_LE(37 + small.Measure(" 245 / 412y,  Par 4"), 162);
  // The pause line across the screen, and card rows 20 pixels apart.
  EXPECT_LE(verdana.Measure("Click Any Place To Resume!"), 236);
  EXPECT_LE(verdana.LineHeight(), 20);
  // Three-digit strokes within a card column (x 91 up to the line at 118).
  EXPECT_LE(91 + verdana.Measure("10"), 118);
}

}  // namespace
