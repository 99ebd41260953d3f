// Block transfers with ternary raster operations: BitBlt, StretchBlt, PatBlt.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "platform/ce/gdi/gdi_internal.h"

namespace ce {
using namespace gdi;

namespace {
// Tells whether the result depends on the source. The code byte sits at bits 16-23, and
// truth-table index bit 1 selects the source, so this compares each entry having source 0 with the
// entry two places up (mask 0x33). SRCCOPY's 0xCC differs there and uses the source; PATCOPY's
// 0xF0 does not.
bool UsesSource(DWORD rop) { return (((rop >> 18) ^ (rop >> 16)) & 0x33) != 0; }
// Same test for the pattern: index bit 2 selects it, so each entry is compared with the one four
// places up (mask 0x0F).
bool UsesPattern(DWORD rop) { return (((rop >> 20) ^ (rop >> 16)) & 0x0F) != 0; }

// Evaluates a raster operation bit by bit: the operation's code byte is the
// truth table over pattern, source and destination.
uint32_t Rop3(uint8_t code, uint32_t p, uint32_t s, uint32_t d) {
  switch (code) {
    case 0xCC:
      return s;
    case 0x88:
      return s & d;
    case 0xEE:
      return s | d;
    case 0x66:
      return s ^ d;
    case 0xF0:
      return p;
  }
  // Generic path: ORs in the minterm of every set truth-table bit i. For example 0xCC sets bits 2,
  // 3, 6 and 7, whose minterms together are s. Complements set bits above the pixel depth, which
  // callers mask off.
  uint32_t r = 0;
  for (int i = 0; i < 8; ++i)
    if ((code >> i) & 1) r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
  return r;
}

// A missing or null brush paints black.
uint32_t PatternNative(DC& dc) {
  Brush* b = As<Brush>(dc.brush, Kind::Brush);
  COLORREF c = b && !b->null ? b->color : RGB(0, 0, 0);
  return ColorToNative(*dc.target, c, &dc);
}

// rgbReserved is ignored, so palettes differing only there still count as the same format.
bool SameQuad(const RGBQUAD& a, const RGBQUAD& b) {
  return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

// The source pixel in the destination's format. A monochrome device bitmap
// takes the destination DC's text colour for 0 and background for 1.
bool SameFormat(const Bitmap& s, const Bitmap& d) {
  // Palettes are compared only for 1-8 bit non-monochrome bitmaps, and must match in length as
  // well as entries.
  return s.bpp == d.bpp && s.masks[0] == d.masks[0] && s.masks[1] == d.masks[1] && s.masks[2] == d.masks[2] &&
         s.monoDevice == d.monoDevice &&
         (s.bpp > 8 || s.monoDevice ||
          std::equal(s.palette.begin(), s.palette.end(), d.palette.begin(), d.palette.end(), SameQuad));
}

uint32_t SourceAsDest(const DC& src, const DC& dst, uint32_t v) {
  const Bitmap& s = *src.target;
  const Bitmap& d = *dst.target;
  if (SameFormat(s, d)) return v;
  COLORREF c;
  if (s.monoDevice)
    c = v ? dst.bkColor : dst.textColor;
  else
    c = NativeToColor(s, v, &src);
  // A monochrome destination gets 1 where the colour equals the source DC's background, otherwise
  // 0.
  if (d.monoDevice) return (c & 0xFFFFFF) == (src.bkColor & 0xFFFFFF) ? 1 : 0;
  return ColorToNative(d, c, &dst);
}
}  // namespace

// Works through the destination in target pixels after clipping, and maps each pixel back to a
// source pixel by nearest-neighbour scaling. A fully clipped blit still succeeds.
BOOL StretchBlt(HDC hdst, int x, int y, int cx, int cy, HDC hsrc, int sx, int sy, int scx, int scy, DWORD rop) {
  DC* dst = AsDC(hdst);
  if (!dst || !dst->target || cx == 0 || cy == 0) return FALSE;
  // Coordinates far off any bitmap are refused rather than overflowing.
  constexpr int kFar = 1 << 24;
  for (int v : {x, y, cx, cy, sx, sy, scx, scy})
    if (v > kFar || v < -kFar) return FALSE;
  bool needSrc = UsesSource(rop);
  DC* src = needSrc ? AsDC(hsrc) : nullptr;
  if (needSrc && (!src || !src->target || scx == 0 || scy == 0)) return FALSE;
  // Negative sizes mirror.
  bool flipX = (cx < 0) != (needSrc && scx < 0);
  bool flipY = (cy < 0) != (needSrc && scy < 0);
  // Normalises to a positive size by moving the origin: x = 50, cx = -10 becomes x = 40, cx = 10.
  if (cx < 0) {
    x += cx;
    cx = -cx;
  }
  if (cy < 0) {
    y += cy;
    cy = -cy;
  }
  if (needSrc) {
    if (scx < 0) {
      sx += scx;
      scx = -scx;
    }
    if (scy < 0) {
      sy += scy;
      scy = -scy;
    }
  }
  RECT r{x + dst->originX, y + dst->originY, x + dst->originX + cx, y + dst->originY + cy};
  // The unclipped rectangle is kept so that clipped pixels still map to their offsets within the
  // blit.
  RECT full = r;
  if (!ClipToDC(*dst, &r)) return TRUE;
  Bitmap& d = *dst->target;
  uint8_t code = uint8_t(rop >> 16);
  // Trims Rop3 results to the bitmap depth, because complements set high bits.
  uint32_t mask = NativeMask(d);
  uint32_t pat = UsesPattern(rop) ? PatternNative(*dst) : 0;
  // Whole-row copies need byte-aligned pixels, hence at least 8 bits per pixel.
  bool plainCopy = needSrc && code == 0xCC && cx == scx && cy == scy && !flipX && !flipY && d.bpp >= 8 &&
                   SameFormat(*src->target, d);
  // A palettised or monochrome source converts through a table made once.
  std::vector<uint32_t> table;
  // Holds one converted value per possible source index (2, 16 or 256 entries), so the per-pixel
  // loop only indexes it.
  if (needSrc && !plainCopy && src->target->bpp <= 8) {
    table.resize(size_t(1) << src->target->bpp);
    for (size_t i = 0; i < table.size(); ++i) table[i] = SourceAsDest(*src, *dst, uint32_t(i));
  }
  for (int py = r.top; py < r.bottom; ++py) {
    int j = py - full.top;
    if (flipY) j = cy - 1 - j;
    int syy = 0;
    if (needSrc) {
      // 64-bit product avoids overflow with sizes up to 2^24. cy = 4, scy = 2 maps rows 0-3 to
      // source rows 0, 0, 1, 1. Rows outside the source leave the destination untouched.
      syy = sy + int(int64_t(j) * scy / cy) + src->originY;
      if (syy < 0 || syy >= src->target->height) continue;
    }
    if (plainCopy) {
      // Same format, same size: whole spans, clipped to the source.
      int sxx0 = sx + (r.left - full.left) + src->originX;
      int from = r.left, to = r.right;
      // A span starting left of the source is shortened: sxx0 = -3 skips the first three
      // destination pixels.
      if (sxx0 < 0) {
        from -= sxx0;
        sxx0 = 0;
      }
      if (sxx0 + (to - from) > src->target->width) to = from + (src->target->width - sxx0);
      if (to > from) {
        int bytes = d.bpp / 8;
        // memmove, because both DCs may share one bitmap and the spans can overlap.
        std::memmove(d.Row(py) + from * bytes, src->target->Row(syy) + sxx0 * bytes, size_t(to - from) * bytes);
      }
      continue;
    }
    for (int px = r.left; px < r.right; ++px) {
      int i = px - full.left;
      if (flipX) i = cx - 1 - i;
      uint32_t s = 0;
      if (needSrc) {
        int sxx = sx + int(int64_t(i) * scx / cx) + src->originX;
        if (sxx < 0 || sxx >= src->target->width) continue;
        uint32_t v = GetNative(*src->target, sxx, syy);
        // v is below 2^bpp, so it always indexes inside the table.
        s = table.empty() ? SourceAsDest(*src, *dst, v) : table[v];
      }
      uint32_t dv = GetNative(d, px, py);
      SetNative(d, px, py, Rop3(code, pat, s, dv) & mask);
    }
  }
  // Marks the screen changed when this draw reached it.
  TouchTarget(*dst);
  return TRUE;
}

BOOL BitBlt(HDC dst, int x, int y, int cx, int cy, HDC src, int sx, int sy, DWORD rop) {
  return StretchBlt(dst, x, y, cx, cy, src, sx, sy, cx, cy, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int cx, int cy, DWORD rop) {
  // A pattern blit has no source, so operations that read one are refused.
  if (UsesSource(rop)) return FALSE;
  return StretchBlt(hdc, x, y, cx, cy, nullptr, 0, 0, 0, 0, rop);
}

}  // namespace ce
