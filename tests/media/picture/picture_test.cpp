/*
 * Checks ".lle" pictures: little-endian 16-bit words giving width and height, then one row word
 * per row. A 0 marks a transparent row and a 1 an opaque row of width pixels; the 3 used here
 * precedes runs that each hold a skip, a count and that many pixels. PictureFromBytes refuses
 * damaged pictures, while the DrawPicture family draws onto the 240 x 320 screen, clipping at
 * every edge, plainly, blended or tinted. DrawRawPicture copies rows of an uncompressed picture.
 */
#include "game/media/picture/picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds ".lle" bytes from 16-bit words.
std::vector<uint8_t> Words(const std::vector<uint16_t>& w) {
  std::vector<uint8_t> b;
  // Each word is written low byte first.
  for (uint16_t v : w) b.push_back(v & 0xff), b.push_back(v >> 8);
  return b;
}

// 10 x 2: row 0 opaque with pixel values 100 + column; row 1 two runs:
// skip 2, 3 pixels (200 + column) and skip 1, 2 pixels.
std::vector<uint8_t> TenByTwo() {
  // Width 10, height 2, then row 0's word 1 for a full opaque row.
  std::vector<uint16_t> w = {10, 2, 1};
  for (int c = 0; c < 10; ++c) w.push_back(static_cast<uint16_t>(100 + c));
  // Row 1: skip 2 and draw 3 pixels, then skip 1 and draw 2; values are 200 + column so clipped
  // output shows which columns survived.
  for (uint16_t v : {3, 2, 3, 202, 203, 204, 1, 2, 206, 207}) w.push_back(v);
  return Words(w);
}

struct Screen {
  std::vector<uint16_t> px = std::vector<uint16_t>(kScreenPixels, 0);
  uint16_t at(int x, int y) const { return px[y * kScreenWidth + x]; }
  // Columns of row y that are not 0, as "col=value" pairs.
  std::vector<std::pair<int, int>> Row(int y) const {
    std::vector<std::pair<int, int>> r;
    for (int x = 0; x < kScreenWidth; ++x)
      if (at(x, y)) r.emplace_back(x, at(x, y));
    return r;
  }
  // Count counts the pixels that are not 0; every pixel these pictures draw is nonzero, so the
  // total is the number drawn.
  int Count() const {
    int n = 0;
    for (uint16_t v : px) n += v != 0;
    return n;
  }
};

using Row = std::vector<std::pair<int, int>>;

TEST(Picture, DrawsRowsAndRunsInsideTheBuffer) {
  auto bytes = TenByTwo();
  auto* pic = PictureFromBytes(bytes.data(), bytes.size());
  ASSERT_NE(pic, nullptr);
  Screen s;
  // At x 20, row 1's runs land at columns 22-24 and 26-27, giving 10 + 5 = 15 pixels.
  DrawPicture(s.px.data(), 20, 30, pic);
  EXPECT_EQ(s.Row(30).size(), 10u);
  EXPECT_EQ(s.Row(31), (Row{{22, 202}, {23, 203}, {24, 204}, {26, 206}, {27, 207}}));
  EXPECT_EQ(s.Count(), 15);
}

TEST(Picture, ClipsAtEveryEdge) {
  auto bytes = TenByTwo();
  auto* pic = PictureFromBytes(bytes.data(), bytes.size());
  Screen left;
  // At x -3 columns 0-2 fall off: row 0 keeps 103-109, and row 1's first run, at -1 to 1, loses
  // 202.
  DrawPicture(left.px.data(), -3, 0, pic);
  EXPECT_EQ(left.Row(0), (Row{{0, 103}, {1, 104}, {2, 105}, {3, 106}, {4, 107}, {5, 108}, {6, 109}}));
  EXPECT_EQ(left.Row(1), (Row{{0, 203}, {1, 204}, {3, 206}, {4, 207}}));

  Screen right;
  // At x 235 only 5 columns fit; row 1's second run would start at 241, so only 202-204 remain.
  DrawPicture(right.px.data(), 235, 318, pic);
  EXPECT_EQ(right.Row(318).size(), 5u);
  EXPECT_EQ(right.Row(319), (Row{{237, 202}, {238, 203}, {239, 204}}));
  EXPECT_EQ(right.Count(), 8);

  Screen top;
  // At y -1 row 0 is cut away and row 1 lands on screen row 0.
  DrawPicture(top.px.data(), 0, -1, pic);
  EXPECT_EQ(top.Row(0), (Row{{2, 202}, {3, 203}, {4, 204}, {6, 206}, {7, 207}}));
  EXPECT_EQ(top.Count(), 5);

  // Each position puts the whole picture off the screen.
  for (auto [x, y] : {std::pair{240, 0}, {0, 320}, {-10, 0}, {0, -2}}) {
    Screen none;
    DrawPicture(none.px.data(), x, y, pic);
    EXPECT_EQ(none.Count(), 0) << x << "," << y;
  }
}

TEST(Picture, TransparentRowIsTwoBytesAndWiderThanScreenClipsBothSides) {
  // 300 x 2: a transparent row, then an opaque row of 300 pixels.
  std::vector<uint16_t> w = {300, 2, 0, 1};
  for (int c = 0; c < 300; ++c) w.push_back(static_cast<uint16_t>(1 + c));
  auto bytes = Words(w);
  auto* pic = PictureFromBytes(bytes.data(), bytes.size());
  ASSERT_NE(pic, nullptr);
  Screen s;
  // At x -30 the first 30 pixels are clipped, so column 0 gets value 31, and column 239 gets 270,
  // with the last 30 cut on the right.
  DrawPicture(s.px.data(), -30, 5, pic);
  EXPECT_EQ(s.Row(5).size(), 0u);
  auto row = s.Row(6);
  ASSERT_EQ(row.size(), 240u);
  EXPECT_EQ(row.front(), (std::pair{0, 31}));
  EXPECT_EQ(row.back(), (std::pair{239, 270}));
}

TEST(Picture, BlendAndTintChannels) {
  auto white = Words({1, 1, 1, 0xFFFF});
  auto* pic = PictureFromBytes(white.data(), white.size());
  Screen s;
  // Blending white over black halves each channel: red and blue 31 become 15, green 63 becomes 31.
  DrawPictureBlended(s.px.data(), 0, 0, pic);
  EXPECT_EQ(s.at(0, 0), MakePixel(15, 31, 15));

  struct Case {
    int sr, sg, sb;
    int r, g, b;
  } cases[] = {
      {16, 32, 8, 15, 31, 7},    // (31 x 16) / 32 = 15 ...
      {31, 63, 31, 31, 63, 31},  // equal channels come out exactly
      {0, 0, 0, 0, 0, 0},        // black stays black
  };
  for (const auto& c : cases) {
    auto one = Words({1, 1, 1, MakePixel(c.sr, c.sg, c.sb)});
    Screen t;
    t.px[0] = 0x1234;  // overwritten, not mixed
    DrawPictureTinted(t.px.data(), 0, 0, PictureFromBytes(one.data(), one.size()), MakePixel(31, 63, 31));
    EXPECT_EQ(t.at(0, 0), MakePixel(c.r, c.g, c.b)) << c.sr;
  }
  // Clipped spans blend and tint too.
  Screen c;
  // At x -1 the one-pixel picture lies wholly left of the screen, so nothing is drawn.
  DrawPictureTinted(c.px.data(), -1, 0, PictureFromBytes(white.data(), white.size()), 0xF800);
  EXPECT_EQ(c.Count(), 0);
  // A red of 32 does not fit and gives a pixel of 0.
  EXPECT_EQ(MakePixel(32, 0, 0), 0);
}

TEST(Picture, DamagedPicturesAreRefusedOrStopped) {
  auto good = TenByTwo();
  EXPECT_EQ(PictureBytes(good.data(), good.size()), good.size());
  // Every shorter length, including 0, is refused.
  for (size_t cut = 0; cut < good.size(); ++cut) EXPECT_EQ(PictureFromBytes(good.data(), cut), nullptr) << cut;
  // A run passing the width: refused at look-up, and drawing it unchecked
  // stops at that run instead of writing into the next row.
  auto wide = Words({4, 2, 2, 3, 3, 7, 7, 7, 1, 9, 9, 9, 9});
  EXPECT_EQ(PictureFromBytes(wide.data(), wide.size()), nullptr);
  Screen s;
  // The cast skips the check; nothing is drawn, so drawing stops at the bad run and never reaches
  // row 1's four opaque pixels.
  DrawPicture(s.px.data(), 236, 0, reinterpret_cast<const Picture*>(wide.data()));
  EXPECT_EQ(s.Count(), 0);
  DrawPicture(s.px.data(), 0, 0, nullptr);
  EXPECT_EQ(s.Count(), 0);
}

TEST(RawPicture, CopiesWholeRowsHeldOnly) {
  // A 4-byte header, then 3 rows of 480 pixels whose low byte is (column mod 250) + 1, so none is
  // 0.
  std::vector<uint8_t> raw(4 + 480 * 2 * 3);
  for (size_t i = 4; i < raw.size(); i += 2) raw[i] = static_cast<uint8_t>((i - 4) / 2 % 480 % 250 + 1);
  Screen s;
  // Three rows are copied, and screen column 0 holds source column 240, so 240 columns starting at
  // 240 end exactly at 480.
  EXPECT_EQ(DrawRawPicture(s.px.data(), raw.data(), raw.size(), 480, 240), 3);
  EXPECT_EQ(s.at(0, 0), 240 % 250 + 1);
  EXPECT_EQ(s.Count(), 3 * 240);
  // Starting at 241 would pass the end of each row, so no row is copied and 0 is returned.
  EXPECT_EQ(DrawRawPicture(s.px.data(), raw.data(), raw.size(), 480, 241), 0);
}

}  // namespace
