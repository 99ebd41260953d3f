#include "game/media/font/bitmap_font.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/media/picture/pixel.h"

namespace {

struct GlyphSpec {
  int width, height, offsetX, offsetY, advance;
  uint8_t coverage;  // every pixel of the bitmap
};

// A ".fnt" file: line height 12, ascent 9, space 4, and the given glyphs.
std::vector<uint8_t> MakeFnt(const std::map<unsigned char, GlyphSpec>& glyphs) {
  std::vector<uint8_t> f(kFontBitmapsOffset);
  auto put = [&](size_t at, int32_t v) {
    for (int k = 0; k < 4; ++k) f[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
  };
  put(0, 12), put(4, 9), put(8, 4);
  for (auto& [code, g] : glyphs) {
    size_t r = kFontHeaderBytes + code * kFontRecordBytes;
    put(r, 1), put(r + 4, g.width), put(r + 8, g.height), put(r + 12, g.offsetX), put(r + 16, g.offsetY),
        put(r + 20, g.advance);
  }
  for (auto& [code, g] : glyphs) f.insert(f.end(), static_cast<size_t>(g.width) * g.height, g.coverage);
  return f;
}

struct Fixture {
  BitmapFont* font = CreateFont();
  std::vector<uint16_t> screen = std::vector<uint16_t>(kScreenPixels, 0);
  explicit Fixture(const std::map<unsigned char, GlyphSpec>& glyphs) {
    auto bytes = MakeFnt(glyphs);
    EXPECT_EQ(LoadFontFromBytes(font, bytes.data(), bytes.size()), 1);
  }
  ~Fixture() { DestroyFont(font); }
  uint16_t at(int x, int y) const { return screen[y * kScreenWidth + x]; }
  // Columns of row y with something drawn.
  std::vector<int> Cols(int y) const {
    std::vector<int> c;
    for (int x = 0; x < kScreenWidth; ++x)
      if (at(x, y)) c.push_back(x);
    return c;
  }
};

// 'A' and 'B': 2 x 3 solid, drawn one pixel right of the pen, top 7 above
// the baseline, advance 5 and 6.
const std::map<unsigned char, GlyphSpec> kAB = {{'A', {2, 3, 1, 7, 5, 255}}, {'B', {2, 3, 1, 7, 6, 255}}};

TEST(BitmapFont, PenAdvancesAndLineFeedsReturn) {
  Fixture f(kAB);
  // Pen 10: A at 11-12, +5 -> 15, space +4 -> 19, B at 20-21, +6 -> 25.
  EXPECT_EQ(DrawString(f.font, f.screen.data(), 10, 20, 0xFFFF, "A B"), 25);
  EXPECT_EQ(f.Cols(22), (std::vector<int>{11, 12, 20, 21}));  // row = 20 + 9 - 7
  EXPECT_TRUE(f.Cols(21).empty());
  // A line feed returns to x and moves down by the line height.
  EXPECT_EQ(DrawString(f.font, f.screen.data(), 10, 100, 0xFFFF, "AB\nB"), 16);
  EXPECT_EQ(f.Cols(102 + 12), (std::vector<int>{11, 12}));
  int w = 0, h = 0;
  MeasureFormat(f.font, &w, &h, "%s\n%s", "AB", "BB");
  EXPECT_EQ(w, 12);
  EXPECT_EQ(h, 24);
  MeasureFormat(f.font, &w, &h, "A A");
  EXPECT_EQ(w, 14);
  EXPECT_EQ(h, 12);
}

TEST(BitmapFont, CoverageBlendsEachChannel) {
  Fixture f({{'h', {1, 1, 0, 9, 1, 128}}});
  DrawString(f.font, f.screen.data(), 0, 0, 0xFFFF, "h");
  EXPECT_EQ(f.at(0, 0), MakePixel(15, 31, 15));
  // Darker text over a light pixel: truncation toward zero.
  f.screen[1] = MakePixel(31, 63, 31);
  DrawString(f.font, f.screen.data(), 1, 0, MakePixel(0, 0, 0), "h");
  EXPECT_EQ(f.at(1, 0), MakePixel(16, 32, 16));
}

TEST(BitmapFont, ClipRectangleCutsGlyphs) {
  Fixture f({{'W', {6, 2, 0, 9, 6, 255}}});
  FontRect clip{13, 0, 100, 1};
  SetClipRect(f.font, &clip);
  DrawString(f.font, f.screen.data(), 10, 0, 0xFFFF, "W");
  EXPECT_EQ(f.Cols(0), (std::vector<int>{13, 14, 15}));
  EXPECT_TRUE(f.Cols(1).empty());  // bottom is exclusive
  // A clip rectangle larger than the screen still keeps drawing inside it.
  SetClipRectCopy(f.font, FontRect{-50, -50, 1000, 1000});
  DrawString(f.font, f.screen.data(), 236, 319, 0xFFFF, "W");
  DrawString(f.font, f.screen.data(), -3, -1, 0xFFFF, "W");
  EXPECT_EQ(f.Cols(319), (std::vector<int>{236, 237, 238, 239}));
  EXPECT_EQ(f.Cols(0).size(), 3u + 3u);
}

TEST(BitmapFont, WideFormatKeepsLowBytesAndLongTextsAreCut) {
  Fixture f(kAB);
  // U+0141 has low byte 0x41, 'A'.
  EXPECT_EQ(DrawFormatWide(f.font, f.screen.data(), 0, 0, 0xFFFF, u"\u0141%d", 7), 5);
  std::string longer(400, 'A');
  // 167 letters fit the 168-byte buffer; the rest is cut, not overrun.
  EXPECT_EQ(DrawFormat(f.font, f.screen.data(), 0, 40, 0xFFFF, "%s", longer.c_str()), 167 * 5);
  EXPECT_EQ(DrawFormatWide(f.font, f.screen.data(), 0, 60, 0xFFFF, u"%s", longer.c_str()), 179 * 5);
  int w = 0, h = 0;
  MeasureFormatWide(f.font, &w, &h, u"%s", longer.c_str());
  EXPECT_EQ(w, 127 * 5);
}

TEST(BitmapFont, DamagedFilesLoadWhatFits) {
  auto bytes = MakeFnt(kAB);
  BitmapFont* font = CreateFont();
  // The last byte of B's bitmap is missing: A keeps its bitmap, B has none
  // but still advances.
  EXPECT_EQ(LoadFontFromBytes(font, bytes.data(), bytes.size() - 1), 1);
  EXPECT_NE(font->glyphs['A'].bitmap, nullptr);
  EXPECT_EQ(font->glyphs['B'].bitmap, nullptr);
  EXPECT_EQ(font->glyphs['B'].advance, 6);
  // Too short for the records: nothing is loaded.
  EXPECT_EQ(LoadFontFromBytes(font, bytes.data(), kFontBitmapsOffset - 1), 0);
  EXPECT_EQ(font->glyphs['A'].advance, 0);
  EXPECT_EQ(LoadFont(font, "\\no\\such.fnt"), 0);
  std::vector<uint16_t> screen(kScreenPixels);
  EXPECT_EQ(DrawString(font, screen.data(), 3, 3, 0xFFFF, "AB"), 3);
  DestroyFont(font);
}

}  // namespace
