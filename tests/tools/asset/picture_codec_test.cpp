// ".lle" and ".raw" encoding from RGBA: run structure, transparency from
// alpha 0, and a decode back to the same pixels.

#include <gtest/gtest.h>

#include "tools/asset/picture_codec.h"

using namespace asset;

namespace {

const Rgba kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kClear{};

TEST(PictureCodec, RowsOfRunsAsTheGameReadsThem) {
  // Row 0 all opaque, row 1 runs at 2-4 and 6-7, row 2 transparent.
  Image img(10, 3, kClear);
  for (int x = 0; x < 10; ++x) img.At(x, 0) = kRed;
  for (int x : {2, 3, 4, 6, 7}) img.At(x, 1) = kBlack;
  Bytes b = EncodeLle(img);
  std::vector<uint32_t> words;
  for (size_t i = 0; i + 1 < b.size(); i += 2) words.push_back(LoadU16(&b[i]));
  std::vector<uint32_t> expect = {10, 3, 1};
  expect.insert(expect.end(), 10, 0xF800);
  expect.insert(expect.end(), {3, 2, 3, 0, 0, 0, 1, 2, 0, 0, 0});
  EXPECT_EQ(words, expect);
}

TEST(PictureCodec, LleAndRawDecodeBack) {
  Image img(7, 4, kClear);
  img.At(0, 0) = kWhite;
  img.At(6, 0) = kBlack;  // black is stored, not a colour key
  for (int x = 0; x < 7; ++x) img.At(x, 2) = (x % 2) ? kRed : kWhite;
  img.At(3, 3) = {0, 0, 255, 255};
  Image back;
  size_t used = 0;
  std::string error;
  Bytes lle = EncodeLle(img);
  ASSERT_TRUE(DecodeLle(lle.data(), lle.size(), &back, &used, &error)) << error;
  EXPECT_EQ(used, lle.size());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 7; ++x) {
      EXPECT_EQ(back.At(x, y).a, img.At(x, y).a) << x << "," << y;
      if (img.At(x, y).a) {
        EXPECT_EQ(back.At(x, y).r, img.At(x, y).r) << x << "," << y;
      }
    }
  Bytes raw = EncodeRaw(img);
  ASSERT_EQ(raw.size(), 4u + 7 * 4 * 2);
  EXPECT_EQ(LoadU16(&raw[0]), 7u);
  EXPECT_EQ(LoadU16(&raw[2]), 4u);
  ASSERT_TRUE(DecodeRaw(raw.data(), raw.size(), &back, &error)) << error;
  EXPECT_EQ(back.At(3, 3).b, 255);
  EXPECT_EQ(back.At(0, 1).a, 255);  // raw pictures are opaque
}

TEST(PictureCodec, DamagedPicturesAreRefused) {
  Image img(5, 2, kRed);
  Bytes lle = EncodeLle(img);
  Image back;
  std::string error;
  for (size_t cut : {size_t{0}, size_t{3}, lle.size() - 1})
    EXPECT_FALSE(DecodeLle(lle.data(), cut, &back, nullptr, &error)) << cut;
  // 5 x 1, one run of 3 pixels after a skip of 4: it passes the width.
  Bytes bad = {5, 0, 1, 0, 2, 0, 4, 0, 3, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(DecodeLle(bad.data(), bad.size(), &back, nullptr, &error));
  EXPECT_NE(error.find("width"), std::string::npos);
}

}  // namespace
