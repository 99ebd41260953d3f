// Pixel access in every bitmap format, and the conversions between a
// bitmap's own pixel values and colours.
#include <climits>
#include "platform/ce/gdi/gdi_internal.h"
#include "platform/ce/gdi/screen.h"

namespace ce::gdi {

namespace {
// Counts trailing zero bits, 0 for an empty mask: 0x07E0 gives 5.
int Shift(uint32_t mask) {
  int s = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++s;
  }
  return s;
}
// Length of the run of ones starting at the lowest set bit: 0x07E0 gives 6.
int Bits(uint32_t mask) {
  mask >>= Shift(mask);
  int n = 0;
  while (mask & 1) {
    mask >>= 1;
    ++n;
  }
  return n;
}
// Widens a channel of n bits to 8 bits, repeating the top bits.
int Widen(uint32_t v, int n) {
  if (n <= 0) return 0;
  if (n >= 8) return int(v >> (n - 8));
  int r = int(v << (8 - n));
  // 5-bit 31 becomes 248 | 7 = 255, so full intensity stays full. 8 bits or more keep the top 8.
  return r | (r >> n);
}
}  // namespace

// 16 bits give 0xFFFF, 24 bits 0xFFFFFF.
uint32_t NativeMask(const Bitmap& b) { return b.bpp >= 32 ? 0xFFFFFFFFu : (1u << b.bpp) - 1; }

// No bounds checks: callers pass in-range coordinates. 1-bit pixels run from the high bit of each
// byte, and 4-bit pixels put the even pixel in the high nibble. Wider pixels are little-endian.
uint32_t GetNative(const Bitmap& b, int x, int y) {
  const uint8_t* row = b.Row(y);
  switch (b.bpp) {
    case 1:
      return (row[x >> 3] >> (7 - (x & 7))) & 1;
    case 4:
      return (row[x >> 1] >> ((x & 1) ? 0 : 4)) & 0xF;
    case 8:
      return row[x];
    case 16:
      return uint32_t(row[2 * x]) | (uint32_t(row[2 * x + 1]) << 8);
    case 24:
      return uint32_t(row[3 * x]) | (uint32_t(row[3 * x + 1]) << 8) | (uint32_t(row[3 * x + 2]) << 16);
    case 32:
      return uint32_t(row[4 * x]) | (uint32_t(row[4 * x + 1]) << 8) | (uint32_t(row[4 * x + 2]) << 16) |
             (uint32_t(row[4 * x + 3]) << 24);
  }
  return 0;
}

void SetNative(Bitmap& b, int x, int y, uint32_t v) {
  uint8_t* row = b.Row(y);
  switch (b.bpp) {
    // Sub-byte depths read-modify-write, so neighbouring pixels in the byte are kept.
    case 1: {
      uint8_t bit = uint8_t(0x80 >> (x & 7));
      row[x >> 3] = (v & 1) ? (row[x >> 3] | bit) : (row[x >> 3] & ~bit);
      break;
    }
    case 4: {
      uint8_t& c = row[x >> 1];
      c = (x & 1) ? uint8_t((c & 0xF0) | (v & 0xF)) : uint8_t((c & 0x0F) | ((v & 0xF) << 4));
      break;
    }
    case 8:
      row[x] = uint8_t(v);
      break;
    case 16:
      row[2 * x] = uint8_t(v);
      row[2 * x + 1] = uint8_t(v >> 8);
      break;
    case 24:
      row[3 * x] = uint8_t(v);
      row[3 * x + 1] = uint8_t(v >> 8);
      row[3 * x + 2] = uint8_t(v >> 16);
      break;
    case 32:
      row[4 * x] = uint8_t(v);
      row[4 * x + 1] = uint8_t(v >> 8);
      row[4 * x + 2] = uint8_t(v >> 16);
      row[4 * x + 3] = uint8_t(v >> 24);
      break;
  }
}

COLORREF NativeToColor(const Bitmap& b, uint32_t v, const DC* dc) {
  if (b.bpp == 1 && b.monoDevice) {
    // A monochrome device bitmap has no colours of its own.
    return v ? RGB(255, 255, 255) : RGB(0, 0, 0);
  }
  if (b.bpp <= 8) {
    // An index beyond the palette reads as black.
    if (v >= b.palette.size()) return 0;
    const RGBQUAD& q = b.palette[v];
    return RGB(q.rgbRed, q.rgbGreen, q.rgbBlue);
  }
  // 24-bit values hold blue in the low byte; COLORREF holds red there.
  if (b.bpp == 24) return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
  (void)dc;
  // 5-6-5 masks: 0xFFFF gives red 31 and green 63, both widened to 255.
  int r = Widen((v & b.masks[0]) >> Shift(b.masks[0]), Bits(b.masks[0]));
  int g = Widen((v & b.masks[1]) >> Shift(b.masks[1]), Bits(b.masks[1]));
  int bl = Widen((v & b.masks[2]) >> Shift(b.masks[2]), Bits(b.masks[2]));
  return RGB(r, g, bl);
}

uint32_t ColorToNative(const Bitmap& b, COLORREF c, const DC* dc) {
  int r = GetRValue(c), g = GetGValue(c), bl = GetBValue(c);
  if (b.bpp == 1 && b.monoDevice) {
    // Colours equal to the DC's background become 1, all others 0.
    if (dc) return (c & 0xFFFFFF) == (dc->bkColor & 0xFFFFFF) ? 1 : 0;
    // Without a DC, brightness decides: RGB(128, 128, 128) sums to 384 and becomes 1.
    return (r + g + bl) >= 384 ? 1 : 0;
  }
  if (b.bpp <= 8) {
    // Nearest palette entry by squared RGB distance. Ties keep the lower index, and an exact match
    // stops the search.
    uint32_t best = 0;
    int bestDist = INT_MAX;
    for (size_t i = 0; i < b.palette.size(); ++i) {
      const RGBQUAD& q = b.palette[i];
      int dr = q.rgbRed - r, dg = q.rgbGreen - g, db = q.rgbBlue - bl;
      int d = dr * dr + dg * dg + db * db;
      if (d < bestDist) {
        bestDist = d;
        best = uint32_t(i);
        if (!d) break;
      }
    }
    return best;
  }
  if (b.bpp == 24) return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(bl);
  // Keeps the top bits of each channel: 255 in a 5-bit mask at 0xF800 gives 31 << 11.
  auto pack = [](int v8, uint32_t mask) {
    int n = Bits(mask);
    uint32_t v = n >= 8 ? uint32_t(v8) << (n - 8) : uint32_t(v8) >> (8 - n);
    return (v << Shift(mask)) & mask;
  };
  return pack(r, b.masks[0]) | pack(g, b.masks[1]) | pack(bl, b.masks[2]);
}

void BlendPixel(Bitmap& b, int x, int y, COLORREF c, int a, const DC* dc) {
  if (a <= 0) return;
  if (a >= 255) {
    SetNative(b, x, y, ColorToNative(b, c, dc));
    return;
  }
  COLORREF d = NativeToColor(b, GetNative(b, x, y), dc);
  // Linear mix: dv = 0, cv = 255, a = 128 gives 128. Palettised results snap to the nearest entry.
  auto mix = [a](int dv, int cv) { return dv + (cv - dv) * a / 255; };
  COLORREF m = RGB(mix(GetRValue(d), GetRValue(c)), mix(GetGValue(d), GetGValue(c)), mix(GetBValue(d), GetBValue(c)));
  SetNative(b, x, y, ColorToNative(b, m, dc));
}

bool ClipToDC(const DC& dc, RECT* r) {
  RECT out;
  if (!IntersectRect(&out, r, &dc.clip)) return false;
  *r = out;
  return true;
}

void TouchTarget(const DC& dc) {
  // Either a window DC or a memory DC drawing into the screen bitmap marks the screen changed.
  if (dc.screen || dc.target == ScreenBitmap()) screen::MarkChanged();
}

void FillTarget(DC& dc, const RECT& r, COLORREF c) {
  Bitmap& b = *dc.target;
  // Converts once, then writes the same native value to every pixel.
  uint32_t v = ColorToNative(b, c, &dc);
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) SetNative(b, x, y, v);
  TouchTarget(dc);
}

}  // namespace ce::gdi
