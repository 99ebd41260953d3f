// Surfaces and bitmaps on the platform's drawing subset.

#include <gtest/gtest.h>

#include "game/media/picture/dib_surface.h"
#include "game/media/picture/gdi_bitmap.h"
#include "game/media/picture/pixel.h"
#include "game/media/picture/windows_bitmap.h"
#include "tests/media/picture/bmp_builder.h"

namespace {

// Surface creates a DibSurface of the given size in the constructor and releases it in the
// destructor.
struct Surface : DibSurface {
  Surface(int w, int h, int bpp = 16) {
    InitSurface(this);
    EXPECT_EQ(CreateSurface(this, nullptr, w, h, bpp), 1);
  }
  ~Surface() { ReleaseSurface(this); }
  // stride counts bytes, so the row offset is taken on a byte pointer before indexing 16-bit
  // pixels.
  uint16_t& At(int x, int y) { return reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(bits) + y * stride)[x]; }
};

TEST(DibSurface, CreatesClearsSavesAndRestores) {
  DibSurface bad;
  InitSurface(&bad);
  // InitSurface leaves the scale at 1.0.
  EXPECT_EQ(bad.scale, 1.0f);
  // A depth of 12 bits is refused and no bitmap is made.
  EXPECT_EQ(CreateSurface(&bad, nullptr, 10, 10, 12), 0);
  EXPECT_EQ(bad.bitmap, nullptr);
  BlitSurface(&bad, nullptr, 0, 0);  // no DC: nothing

  Surface s(7, 5);  // 14-byte rows are padded to 16
  EXPECT_EQ(s.stride, 16);
  // 16-byte rows times 5 rows make 80 bytes.
  EXPECT_EQ(s.imageSize, 80);
  s.clearValue = 0x1A2B;
  ClearSurface(&s);
  // A clearValue of 0x1A2B fills each pixel with 0x2B2B, its low byte in both halves.
  EXPECT_EQ(s.At(6, 4), 0x2B2B);
  ASSERT_EQ(CreateBackingCopy(&s, nullptr), 1);
  SaveToBacking(&s);
  s.At(1, 1) = s.At(2, 2) = s.At(6, 4) = 7;
  // Right and bottom are exclusive, so {0, 0, 2, 2} covers (1, 1) but not (2, 2).
  RestoreRectFromBacking(&s, ce::RECT{0, 0, 2, 2});  // only (1, 1) comes back
  EXPECT_EQ(s.At(1, 1), 0x2B2B);
  EXPECT_EQ(s.At(2, 2), 7);
  // The rectangle is cut to columns 5-6 and rows 3-4, so the backing now holds 7 at (6, 4).
  SaveRectToBacking(&s, ce::RECT{5, 3, 100, 100});  // cut to the surface
  s.At(6, 4) = 9;
  // The negative corner is cut to 0 and the whole surface is restored, bringing back the 7 saved
  // at (6, 4).
  RestoreRectFromBacking(&s, ce::RECT{-5, -5, 7, 5});
  EXPECT_EQ(s.At(6, 4), 7);

  Surface eight(4, 4, 8);
  // Four 8-bit pixels fill a 4-byte row, so four rows make 16 bytes.
  EXPECT_EQ(eight.imageSize, 16);
  // The 8-bit surface gets a palette whose entries 0 and 255 differ.
  EXPECT_NE(eight.palette[255].rgbRed, eight.palette[0].rgbRed);
}

TEST(DibSurface, BlitsStraightOrScaled) {
  Surface src(4, 3), dst(10, 8);
  src.At(1, 2) = MakePixel(31, 0, 0);
  // Source (1, 2) blitted at (2, 1) lands on (3, 3).
  BlitSurface(&src, dst.dc, 2, 1);
  EXPECT_EQ(dst.At(3, 3), MakePixel(31, 0, 0));
  // The backing is saved before the scaled blit is drawn.
  src.scale = 2.0f;
  ASSERT_EQ(CreateBackingCopy(&src, nullptr), 1);
  SaveToBacking(&src);
  BlitSurface(&src, dst.dc, 0, 0);
  // At scale 2, source pixel (1, 2) becomes the 2 x 2 block at columns 2-3 and rows 4-5.
  EXPECT_EQ(dst.At(2, 4), MakePixel(31, 0, 0));
  EXPECT_EQ(dst.At(3, 5), MakePixel(31, 0, 0));
  Surface dst2(10, 8);
  // The rectangle holds only source pixel (1, 2), which appears at (2, 4) at scale 2; the rest of
  // dst2 stays black.
  BlitBackingRect(&src, dst2.dc, ce::RECT{1, 2, 2, 3});
  EXPECT_EQ(dst2.At(2, 4), MakePixel(31, 0, 0));
  EXPECT_EQ(dst2.At(0, 0), 0);
}

TEST(GdiBitmap, DecodesFourEightAndTwentyFourBitFiles) {
  const std::vector<uint32_t> colours = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  // The colour index is (x + y) mod 4, so index 1 lies at (1, 0) and index 2 at (1, 1).
  auto pattern = [](int x, int y) { return static_cast<uint32_t>((x + y) % 4); };
  for (int bits : {4, 8}) {
    auto file = MakeBmp(5, 3, bits, colours, pattern);
    GdiBitmap b{};
    ASSERT_TRUE(LoadBitmapFiles(&b, file.data(), file.size(), nullptr, 0)) << bits;
    EXPECT_EQ(b.width, 5);
    EXPECT_EQ(b.height, 3);
    Surface s(5, 3);
    DrawBitmap(&b, s.dc, 0, 0);
    EXPECT_EQ(s.At(1, 0), MakePixel(31, 0, 0)) << bits;  // index 1: red
    // MakeBmp writes rows bottom-up, so finding green on row 1 shows the decoder turns them
    // upright.
    EXPECT_EQ(s.At(1, 1), MakePixel(0, 63, 0)) << bits;  // index 2: green, so rows are not upside down
    ReleaseBitmap(&b);
  }
  // In 0xRRGGBB, 0x0000FF is blue, which column 2 gets; every other pixel is white.
  auto rgb = MakeBmp(3, 2, 24, {}, [](int x, int) { return x == 2 ? 0x0000FFu : 0xFFFFFFu; });
  GdiBitmap b{};
  ASSERT_TRUE(LoadBitmapFiles(&b, rgb.data(), rgb.size(), nullptr, 0));
  Surface s(3, 2);
  DrawBitmap(&b, s.dc, 0, 0);
  EXPECT_EQ(s.At(2, 1), MakePixel(0, 0, 31));
  // Full 8-bit white becomes 0xFFFF, the top of every 5-6-5 channel.
  EXPECT_EQ(s.At(0, 1), 0xFFFF);
  ReleaseBitmap(&b);
}

TEST(GdiBitmap, DamagedFilesAreRefused) {
  auto file = MakeBmp(5, 3, 8, {0, 0xFFFFFF}, [](int x, int) { return static_cast<uint32_t>(x % 2); });
  WindowsBitmap bmp;
  EXPECT_TRUE(DecodeWindowsBitmap(file.data(), file.size(), &bmp));
  // Every shorter length, including 0, is refused.
  for (size_t cut = 0; cut < file.size(); ++cut) EXPECT_FALSE(DecodeWindowsBitmap(file.data(), cut, &bmp)) << cut;
  GdiBitmap b{};
  EXPECT_FALSE(LoadBitmapFiles(&b, file.data(), file.size() - 1, nullptr, 0));
  // A failed load leaves bitmap null.
  EXPECT_EQ(b.bitmap, nullptr);
  // A 20-byte mask cannot hold the bitmap headers, so the whole load fails even though the image
  // is whole.
  EXPECT_FALSE(LoadBitmapFiles(&b, file.data(), file.size(), file.data(), 20));  // damaged mask
  EXPECT_FALSE(LoadBitmapResources(&b, u"NOSUCH", nullptr));
}

TEST(GdiBitmap, MaskedDrawingKeepsTheBackgroundWhereTheMaskIsWhite) {
  // Image: blue disc-like block in the middle on black; mask: black there,
  // white elsewhere.
  auto inside = [](int x, int y) { return x >= 1 && x <= 2 && y >= 1 && y <= 2; };
  auto image = MakeBmp(4, 4, 24, {}, [&](int x, int y) { return inside(x, y) ? 0x0000FFu : 0u; });
  auto mask = MakeBmp(4, 4, 24, {}, [&](int x, int y) { return inside(x, y) ? 0u : 0xFFFFFFu; });
  GdiBitmap b{};
  ASSERT_TRUE(LoadBitmapFiles(&b, image.data(), image.size(), mask.data(), mask.size()));
  Surface s(6, 6);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) s.At(x, y) = MakePixel(0, 63, 0);
  // At (1, 1), image pixel (1, 1) lands on (2, 2); screen (1, 1) and (4, 4) are image corners,
  // where the mask is white.
  DrawMasked(&b, s.dc, 1, 1);
  EXPECT_EQ(s.At(2, 2), MakePixel(0, 0, 31));  // opaque: the image
  EXPECT_EQ(s.At(1, 1), MakePixel(0, 63, 0));  // transparent: the background
  EXPECT_EQ(s.At(4, 4), MakePixel(0, 63, 0));
  ReleaseBitmap(&b);
}

TEST(GdiBitmap, TextBitmapIsTheTextsExtentOnItsBackground) {
  GdiBitmap b{};
  // White text on a blue background, with both null arguments.
  ASSERT_TRUE(RenderTextBitmap(&b, nullptr, nullptr, u"Par 4", ce::RGB(255, 255, 255), ce::RGB(0, 0, 255)));
  EXPECT_GT(b.width, 10);
  EXPECT_GT(b.height, 5);
  Surface s(b.width, b.height);
  DrawBitmap(&b, s.dc, 0, 0);
  int white = 0, blue = 0;
  for (int y = 0; y < b.height; ++y)
    for (int x = 0; x < b.width; ++x) {
      white += s.At(x, y) == 0xFFFF;
      blue += s.At(x, y) == MakePixel(0, 0, 31);
    }
  EXPECT_GT(white, 5);
  // More blue than white shows the bitmap is the text's extent with its background filled.
  EXPECT_GT(blue, white);
  ReleaseBitmap(&b);
  // Empty text makes no bitmap.
  EXPECT_FALSE(RenderTextBitmap(&b, nullptr, nullptr, u"", 0, 0));
}

}  // namespace
