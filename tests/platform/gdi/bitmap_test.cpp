// Device-independent bitmaps in every depth, raster operations, masked
// drawing, stretching, shapes, and window DCs on the screen.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "platform/ce/gdi/gdi.h"
#include "platform/ce/gdi/screen.h"
#include "tests/platform/support/headless_fixture.h"
#include "tests/platform/window/recorder.h"

using namespace ce;

namespace {
// A bitmap header followed by room for a full 256-entry color table; for BI_BITFIELDS the first
// three entries hold the channel masks instead.
struct Info {
  BITMAPINFOHEADER h;
  RGBQUAD colors[256];
};

// Owns a DIB section selected into its own memory DC. The destructor deletes the DC before the
// bitmap, because a bitmap that is still selected cannot be deleted, as the mask test shows.
struct Dib {
  HBITMAP bitmap = nullptr;
  HDC dc = nullptr;
  uint8_t* bits = nullptr;
  ~Dib() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
};

// Builds a w by h DIB; a negative height makes row 0 the top row in memory. The palette starts
// black, white, red (RGBQUAD stores blue first), so paletted depths store these colors as indexes
// 0, 1 and 2.
void Make(Dib* d, int w, int h, int bpp, DWORD compression, bool topDown) {
  Info info{};
  info.h.biSize = sizeof(BITMAPINFOHEADER);
  info.h.biWidth = w;
  info.h.biHeight = topDown ? -h : h;
  info.h.biPlanes = 1;
  info.h.biBitCount = WORD(bpp);
  info.h.biCompression = compression;
  if (compression == BI_BITFIELDS) {
    // 5-6-5 masks: red 0xF800, green 0x07E0, blue 0x001F.
    DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    std::memcpy(info.colors, masks, sizeof masks);
  } else {
    info.colors[0] = RGBQUAD{0, 0, 0, 0};
    info.colors[1] = RGBQUAD{255, 255, 255, 0};
    info.colors[2] = RGBQUAD{0, 0, 255, 0};  // red
  }
  void* bits = nullptr;
  d->bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(d->bitmap, nullptr);
  d->bits = static_cast<uint8_t*>(bits);
  d->dc = CreateCompatibleDC(nullptr);
  SelectObject(d->dc, d->bitmap);
}

// Reads or writes the 16-bit pixel at x, y of a top-down bitmap with rows of exactly w pixels.
// Callers pass widths 4 and 10, whose rows of 8 and 20 bytes already end on 4-byte boundaries, so
// the rows need no padding.
uint16_t& Px(Dib& d, int x, int y, int w) { return reinterpret_cast<uint16_t*>(d.bits)[y * w + x]; }
}  // namespace

TEST(DibSections, EveryDepthStoresPixelsWhereTheLayoutSays) {
  struct Case {
    int bpp;
    DWORD compression;
    bool topDown;
    COLORREF color;
    std::vector<uint8_t> bytes;  // the pixel's bytes from its first byte
  };
  const Case cases[] = {
      {1, BI_RGB, true, RGB(255, 255, 255), {0x01}},  // x = 7: the byte's lowest bit
      {4, BI_RGB, false, RGB(255, 0, 0), {0x02}},     // x = 7: the low nibble, index 2
      {8, BI_RGB, true, RGB(255, 0, 0), {0x02}},
      {16, BI_RGB, true, RGB(255, 0, 0), {0x00, 0x7C}},         // 5-5-5
      {16, BI_BITFIELDS, false, RGB(255, 0, 0), {0x00, 0xF8}},  // 5-6-5
      {24, BI_RGB, true, RGB(255, 0, 0), {0x00, 0x00, 0xFF}},
  };
  // x = 7 puts the 1-bit pixel in bit 0 of its byte and the 4-bit pixel in that byte's low nibble.
  const int w = 13, h = 5, x = 7, y = 3;
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bpp << " bits, compression " << c.compression);
    Dib d;
    Make(&d, w, h, c.bpp, c.compression, c.topDown);
    BITMAP bm;
    ASSERT_EQ(GetObjectW(d.bitmap, sizeof bm, &bm), int(sizeof bm));
    // Rows are padded to whole 32-bit words. For w = 13 that gives 4 bytes at 1 bpp, 8 at 4 bpp,
    // 16 at 8 bpp, 28 at 16 bpp and 40 at 24 bpp.
    int stride = ((w * c.bpp + 31) / 32) * 4;
    EXPECT_EQ(bm.bmWidthBytes, stride);
    EXPECT_EQ(bm.bmBits, d.bits);
    EXPECT_NE(SetPixel(d.dc, x, y, c.color), CLR_INVALID);
    EXPECT_EQ(GetPixel(d.dc, x, y), c.color);
    // The left neighbour must stay black, so the write touched only this pixel's bits.
    EXPECT_EQ(GetPixel(d.dc, x - 1, y), RGB(0, 0, 0));
    // x = w is one past the last column and reads as CLR_INVALID.
    EXPECT_EQ(GetPixel(d.dc, w, y), CLR_INVALID);
    // Bottom-up bitmaps store the last row first: y = 3 of h = 5 is memory row 1.
    int row = c.topDown ? y : h - 1 - y;
    // For sub-byte depths x * bpp / 8 rounds down to the byte holding the pixel: 7 * 1 / 8 = 0 and
    // 7 * 4 / 8 = 3.
    const uint8_t* at = d.bits + row * stride + x * c.bpp / 8;
    for (size_t i = 0; i < c.bytes.size(); ++i) EXPECT_EQ(at[i], c.bytes[i]) << "byte " << i;
    size_t nonZero = 0;
    // Counting nonzero bytes over the whole buffer shows nothing else was written. Zero bytes in
    // the expected pattern, such as the 0x00 at 16 and 24 bpp, are not counted.
    for (int i = 0; i < stride * h; ++i) nonZero += d.bits[i] != 0;
    EXPECT_EQ(nonZero, size_t(std::count_if(c.bytes.begin(), c.bytes.end(), [](uint8_t b) { return b; })));
  }
}

TEST(DibSections, BadHeadersAreRefused) {
  Info info{};
  info.h.biSize = sizeof(BITMAPINFOHEADER);
  info.h.biWidth = 10;
  info.h.biHeight = 10;
  info.h.biPlanes = 1;
  // bits starts non-null so each refused call can be seen to clear it.
  void* bits = reinterpret_cast<void*>(1);
  // Depths 0, 2 and 15 are each refused, and the out pointer comes back null.
  for (WORD bpp : {WORD(0), WORD(2), WORD(15)}) {
    info.h.biBitCount = bpp;
    EXPECT_EQ(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), 0, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
  }
  info.h.biBitCount = 16;
  info.h.biWidth = -4;
  EXPECT_EQ(CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), 0, &bits, nullptr, 0), nullptr);
}

TEST(RasterOps, EachOperationCombinesSourceDestinationAndBrush) {
  // S and D overlap in only some bits, so AND, OR, XOR, AND-NOT, NOT and NOT-OR each give a
  // distinct result.
  const uint16_t S = 0xF0F0, D = 0x3C3C, P = 0x07E0;  // P is pure green
  struct Case {
    DWORD rop;
    uint16_t want;
  };
  const Case cases[] = {
      {SRCCOPY, S},
      {SRCAND, uint16_t(S & D)},
      {SRCPAINT, uint16_t(S | D)},
      {SRCINVERT, uint16_t(S ^ D)},
      {SRCERASE, uint16_t(S & ~D)},
      {NOTSRCCOPY, uint16_t(~S)},
      {MERGEPAINT, uint16_t(~S | D)},
      {PATCOPY, P},
      {PATINVERT, uint16_t(P ^ D)},
      {DSTINVERT, uint16_t(~D)},
      {BLACKNESS, 0},
      {WHITENESS, 0xFFFF},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.rop);
    Dib src, dst;
    Make(&src, 4, 4, 16, BI_BITFIELDS, true);
    Make(&dst, 4, 4, 16, BI_BITFIELDS, true);
    for (int i = 0; i < 16; ++i) {
      reinterpret_cast<uint16_t*>(src.bits)[i] = S;
      reinterpret_cast<uint16_t*>(dst.bits)[i] = D;
    }
    HBRUSH green = CreateSolidBrush(RGB(0, 255, 0));
    HGDIOBJ old = SelectObject(dst.dc, green);
    // Operations that take no source go through PatBlt; the rest copy from the source DC with
    // BitBlt.
    if (c.rop == PATCOPY || c.rop == PATINVERT || c.rop == DSTINVERT || c.rop == BLACKNESS || c.rop == WHITENESS)
      EXPECT_TRUE(PatBlt(dst.dc, 1, 1, 2, 2, c.rop));
    else
      EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, c.rop));
    SelectObject(dst.dc, old);
    DeleteObject(green);
    // Only the 2 by 2 block at (1,1) changes; the corners (0,0) and (3,3) lie outside it and keep
    // D.
    EXPECT_EQ(Px(dst, 1, 1, 4), c.want);
    EXPECT_EQ(Px(dst, 2, 2, 4), c.want);
    EXPECT_EQ(Px(dst, 0, 0, 4), D);
    EXPECT_EQ(Px(dst, 3, 3, 4), D);
  }
}

TEST(RasterOps, MaskThenImageDrawsOnlyTheOpaquePixels) {
  Dib dst, image;
  Make(&dst, 4, 1, 16, BI_BITFIELDS, true);
  Make(&image, 4, 1, 16, BI_BITFIELDS, true);
  for (int x = 0; x < 4; ++x) {
    Px(dst, x, 0, 4) = 0xABCD;
    Px(image, x, 0, 4) = (x % 2) ? 0 : 0x1234;  // black where transparent
  }
  // Monochrome mask: black (0) opaque, white (1) transparent.
  const uint8_t maskBits[2] = {0x50, 0x00};
  // 0x50 holds one bit per pixel from the high end, 0101, so x = 0 and 2 are opaque and x = 1 and
  // 3 are transparent. The second byte pads the row to 16 bits.
  HBITMAP mask = CreateBitmap(4, 1, 1, 1, maskBits);
  HDC maskDc = CreateCompatibleDC(nullptr);
  SelectObject(maskDc, mask);
  // SRCAND turns opaque pixels to 0 and leaves transparent ones unchanged, because a mask bit of 1
  // becomes white 0xFFFF. SRCPAINT then ORs the image in, and its black odd pixels change nothing.
  EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 4, 1, maskDc, 0, 0, SRCAND));
  EXPECT_TRUE(BitBlt(dst.dc, 0, 0, 4, 1, image.dc, 0, 0, SRCPAINT));
  EXPECT_EQ(Px(dst, 0, 0, 4), 0x1234);
  EXPECT_EQ(Px(dst, 1, 0, 4), 0xABCD);
  EXPECT_EQ(Px(dst, 2, 0, 4), 0x1234);
  EXPECT_EQ(Px(dst, 3, 0, 4), 0xABCD);
  // The mask is still selected: it cannot be deleted yet.
  EXPECT_FALSE(DeleteObject(mask));
  DeleteDC(maskDc);
  EXPECT_TRUE(DeleteObject(mask));
}

TEST(RasterOps, StretchAndConvertBetweenDepths) {
  Dib src, dst;
  Make(&src, 2, 2, 8, BI_RGB, false);  // palette: black, white, red
  Make(&dst, 4, 4, 24, BI_RGB, true);
  SetPixel(src.dc, 0, 0, RGB(255, 0, 0));
  SetPixel(src.dc, 1, 1, RGB(255, 255, 255));
  // Each source pixel becomes a 2 by 2 block: source (0,0) covers destination 0..1 and source
  // (1,1) covers 2..3. The 8-bit palette indexes come out as 24-bit colors.
  EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(GetPixel(dst.dc, 1, 1), RGB(255, 0, 0));
  EXPECT_EQ(GetPixel(dst.dc, 2, 1), RGB(0, 0, 0));
  EXPECT_EQ(GetPixel(dst.dc, 3, 3), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dst.dc, 2, 2), RGB(255, 255, 255));
}

TEST(Shapes, FillRectangleAndLines) {
  Dib d;
  Make(&d, 10, 10, 16, BI_BITFIELDS, true);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // The right and bottom edges are exclusive, so {2,2,5,4} fills x 2..4 and y 2..3.
  RECT r{2, 2, 5, 4};
  FillRect(d.dc, &r, red);
  EXPECT_EQ(Px(d, 2, 2, 10), 0xF800);
  EXPECT_EQ(Px(d, 4, 3, 10), 0xF800);
  EXPECT_EQ(Px(d, 5, 3, 10), 0);  // right and bottom edges are outside
  EXPECT_EQ(Px(d, 4, 4, 10), 0);
  HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  SelectObject(d.dc, white);
  // The null brush leaves the rectangle's inside unfilled.
  SelectObject(d.dc, GetStockObject(NULL_BRUSH));
  Rectangle(d.dc, 0, 6, 4, 10);
  EXPECT_EQ(Px(d, 0, 6, 10), 0xFFFF);
  EXPECT_EQ(Px(d, 3, 9, 10), 0xFFFF);
  EXPECT_EQ(Px(d, 1, 7, 10), 0);  // hollow
  MoveToEx(d.dc, 6, 0, nullptr);
  LineTo(d.dc, 9, 0);
  EXPECT_EQ(Px(d, 8, 0, 10), 0xFFFF);
  EXPECT_EQ(Px(d, 9, 0, 10), 0);  // the end point is not drawn
  // Draws (6,2) to (6,5), then (6,5) to (9,5), leaving the final point undrawn as LineTo does.
  const POINT corner[] = {{6, 2}, {6, 5}, {9, 5}};
  Polyline(d.dc, corner, 3);
  EXPECT_EQ(Px(d, 6, 4, 10), 0xFFFF);
  EXPECT_EQ(Px(d, 8, 5, 10), 0xFFFF);
  EXPECT_EQ(Px(d, 9, 5, 10), 0);
  // The white pen is deselected first so it can be deleted.
  SelectObject(d.dc, GetStockObject(BLACK_PEN));
  DeleteObject(white);
  DeleteObject(red);
}

using WindowDC = HeadlessTest;

TEST_F(WindowDC, DrawsOnTheScreenAtTheWindowsPlaceClippedToIt) {
  Start();
  HWND top = MakeTop();
  HWND child =
      CreateWindowExW(0, u"Recorder", u"", WS_CHILD | WS_VISIBLE, 50, 60, 20, 10, top, nullptr, nullptr, nullptr);
  MSG m;
  while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);  // paint everything first
  HDC dc = GetDC(child);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // The fill reaches past the 20 by 10 child on every side, so the pixels on the screen show the
  // clipping.
  RECT big{-5, -5, 100, 100};
  FillRect(dc, &big, red);
  ReleaseDC(child, dc);
  DeleteObject(red);
  const uint16_t* s = screen::Pixels();
  // The screen is 240 pixels wide, one uint16_t each, and the child covers x 50..69, y 60..69. The
  // pixels just left, below and right of it stay black.
  EXPECT_EQ(s[60 * 240 + 50], 0xF800);
  EXPECT_EQ(s[69 * 240 + 69], 0xF800);
  EXPECT_EQ(s[60 * 240 + 49], 0);
  EXPECT_EQ(s[70 * 240 + 60], 0);
  EXPECT_EQ(s[60 * 240 + 70], 0);
}
