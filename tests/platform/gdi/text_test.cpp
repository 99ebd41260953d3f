// Text through FreeType lands in the box the metrics promise, upright and
// turned by 270 degrees.
#include <gtest/gtest.h>
#include <cstring>
#include "platform/ce/gdi/gdi.h"

using namespace ce;

namespace {
// A 240 by 320 top-down 5-6-5 DIB that draws white text on a transparent background. Lit treats
// every nonzero pixel as drawn.
struct Canvas {
  HBITMAP bitmap;
  HDC dc;
  uint16_t* px;
  Canvas() {
    struct {
      BITMAPINFOHEADER h;
      DWORD masks[3];
    } info{};
    // Height -320 makes row 0 the top, so px[y * 240 + x] is pixel (x, y).
    info.h = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 240, -320, 1, 16, BI_BITFIELDS, 0, 0, 0, 0, 0};
    info.masks[0] = 0xF800;
    info.masks[1] = 0x07E0;
    info.masks[2] = 0x001F;
    void* bits;
    bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    px = static_cast<uint16_t*>(bits);
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkMode(dc, TRANSPARENT);
  }
  ~Canvas() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
  // The box of all non-black pixels; `partial` counts anti-aliased ones.
  RECT Lit(int* partial = nullptr) const {
    // Starting past the far edges means an untouched canvas returns right == -1, which the last
    // test checks.
    RECT r{240, 320, -1, -1};
    int p = 0;
    for (int y = 0; y < 320; ++y)
      for (int x = 0; x < 240; ++x) {
        uint16_t v = px[y * 240 + x];
        if (!v) continue;
        // Pure white is full coverage; any other nonzero value is a blended edge pixel.
        if (v != 0xFFFF) ++p;
        r.left = std::min<LONG>(r.left, x);
        r.top = std::min<LONG>(r.top, y);
        r.right = std::max<LONG>(r.right, x + 1);
        r.bottom = std::max<LONG>(r.bottom, y + 1);
      }
    if (partial) *partial = p;
    return r;
  }
};

// Makes a bold, anti-aliased font with escapement and orientation equal, so the glyphs turn with
// the line. The face name is copied with its terminating zero, two bytes per character.
HFONT Font(const char16_t* face, LONG height, LONG escapement) {
  LOGFONTW lf{};
  lf.lfHeight = height;
  lf.lfWeight = FW_BOLD;
  lf.lfEscapement = lf.lfOrientation = escapement;
  lf.lfQuality = ANTIALIASED_QUALITY;
  std::memcpy(lf.lfFaceName, face, (std::char_traits<char16_t>::length(face) + 1) * 2);
  return CreateFontIndirectW(&lf);
}
}  // namespace

TEST(Text, UprightTextStaysInsideItsMeasuredBox) {
  Canvas c;
  HFONT f = Font(u"Arial", 14, 0);
  SelectObject(c.dc, f);
  SIZE size;
  ASSERT_TRUE(GetTextExtentPoint32W(c.dc, u"Hello", 5, &size));
  // The bounds are loose, so they hold for a 14-pixel bold face without relying on one font's
  // exact metrics.
  EXPECT_GT(size.cx, 20);
  EXPECT_GE(size.cy, 12);
  EXPECT_LE(size.cy, 16);
  ASSERT_TRUE(ExtTextOutW(c.dc, 20, 30, 0, nullptr, u"Hello", 5, nullptr));
  int partial = 0;
  RECT lit = c.Lit(&partial);
  EXPECT_GE(lit.left, 20);
  EXPECT_GE(lit.top, 30);
  EXPECT_LE(lit.right, 20 + size.cx);
  EXPECT_LE(lit.bottom, 30 + size.cy);
  // More than half the measured width is lit, so most of the string was drawn.
  EXPECT_GT(lit.right - lit.left, size.cx / 2);
  EXPECT_GT(partial, 0);  // anti-aliased edges
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

TEST(Text, Escapement2700RunsTheTextDownwards) {
  Canvas c;
  HFONT upright = Font(u"Tahoma", 28, 0), turned = Font(u"Tahoma", 28, 2700);
  SelectObject(c.dc, upright);
  SIZE size;
  // The upright extent gives the run's length (cx) and thickness (cy), which the turned text
  // should fill.
  GetTextExtentPoint32W(c.dc, u"Golf", 4, &size);
  SelectObject(c.dc, turned);
  ExtTextOutW(c.dc, 150, 40, 0, nullptr, u"Golf", 4, nullptr);
  RECT lit = c.Lit();
  // The text's top faces right: it lies left of x = 150, below y = 40.
  EXPECT_LE(lit.right, 151);
  // One pixel of slack on each far side allows for rounding of the turned glyphs.
  EXPECT_GE(lit.left, 150 - size.cy - 1);
  EXPECT_GE(lit.top, 40);
  EXPECT_LE(lit.bottom, 40 + size.cx + 1);
  EXPECT_GT(lit.bottom - lit.top, lit.right - lit.left);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(upright);
  DeleteObject(turned);
}

TEST(Text, DrawTextMeasuresLinesAndCentres) {
  Canvas c;
  HFONT f = Font(u"Arial", 14, 0);
  SelectObject(c.dc, f);
  SIZE one, two;
  GetTextExtentPoint32W(c.dc, u"ab", 2, &one);
  GetTextExtentPoint32W(c.dc, u"abcd", 4, &two);
  RECT r{10, 10, 10, 10};
  // DT_CALCRECT grows the empty rectangle to fit the text without drawing it: the width of the
  // longer line, the height of two lines, and the height is also the return value.
  EXPECT_EQ(DrawTextW(c.dc, u"ab\nabcd", -1, &r, DT_CALCRECT), 2 * one.cy);
  EXPECT_EQ(r.right - r.left, two.cx);
  EXPECT_EQ(r.bottom - r.top, 2 * one.cy);
  RECT box{0, 100, 240, 140};
  DrawTextW(c.dc, u"ab", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  RECT lit = c.Lit();
  // Centred across 0..240, the lit box's midpoint must lie within 3 pixels of 120.
  EXPECT_NEAR((lit.left + lit.right) / 2, 120, 3);
  EXPECT_GE(lit.top, 100);
  EXPECT_LE(lit.bottom, 140);
  SelectObject(c.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}

TEST(Text, OpaqueBackgroundFillsTheCell) {
  Canvas c;
  SetBkMode(c.dc, OPAQUE);
  SetBkColor(c.dc, RGB(0, 0, 255));
  SIZE size;
  GetTextExtentPoint32W(c.dc, u"i", 1, &size);
  ExtTextOutW(c.dc, 0, 0, 0, nullptr, u"i", 1, nullptr);
  // Blue 0x001F fills the cell from (0,0) to (cx-1, cy-1); the row just below, at y = cy, stays
  // black.
  EXPECT_EQ(c.px[0], 0x001F);
  EXPECT_EQ(c.px[(size.cy - 1) * 240 + size.cx - 1], 0x001F);
  EXPECT_EQ(c.px[size.cy * 240], 0);
}

TEST(Text, OverLongTextsAndFarPlacesAreRefusedOrClipped) {
  Canvas c;
  std::u16string lots(9000, u'W');
  SIZE size;
  // 9000 characters are refused by both the measure and the draw.
  EXPECT_FALSE(GetTextExtentPoint32W(c.dc, lots.c_str(), int(lots.size()), &size));
  EXPECT_FALSE(ExtTextOutW(c.dc, 0, 0, 0, nullptr, lots.c_str(), UINT(lots.size()), nullptr));
  // Far off the bitmap: nothing drawn, nothing overflows.
  EXPECT_TRUE(ExtTextOutW(c.dc, 2000000000, -2000000000, 0, nullptr, u"far", 3, nullptr));
  // A blit placed at x = 2^30 is refused.
  EXPECT_FALSE(BitBlt(c.dc, 1 << 30, 0, 10, 10, c.dc, 0, 0, SRCCOPY));
  RECT lit = c.Lit();
  EXPECT_EQ(lit.right, -1);  // nothing lit
}
