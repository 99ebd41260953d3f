/*
 * Wraps a GDI DIB section of 8 or 16 bits per pixel, selected into its own memory DC, plus an
 * optional backing DIB of the same size and format. CreateSurface builds the main bitmap and
 * records its row stride and byte size, and CreateBackingCopy adds the second one. The save and
 * restore calls move the whole image or a clipped rectangle between the two pixel buffers. Blits
 * send either buffer to a target DC, stretched when scale is not 1. ReleaseSurface frees both, and
 * InitSurface must run first so the handles start null.
 */
#include "game/media/picture/dib_surface.h"

#include <cstring>

namespace {

struct Info {
  ce::BITMAPINFOHEADER h;
  ce::RGBQUAD colours[256];
};

// The palette used for 8-bit surfaces made without one: 3 bits of red and
// green and 2 of blue, so every index is a distinct colour.
void SystemPalette(ce::RGBQUAD* out) {
  for (int i = 0; i < 256; ++i) {
    // Index bits are rrrgggbb: 0xE3 gives r 7, g 0, b 3, that is red 255, green 0, blue 255, with
    // RGBQUAD storing blue first.
    int r = (i >> 5) & 7, g = (i >> 2) & 7, b = i & 3;
    out[i] = ce::RGBQUAD{static_cast<ce::BYTE>(b * 255 / 3), static_cast<ce::BYTE>(g * 255 / 7),
                         static_cast<ce::BYTE>(r * 255 / 7), 0};
  }
}

// A top-down bitmap of the surface's format in a new memory DC.
bool MakeBitmap(const DibSurface& s, ce::HDC reference, const ce::RGBQUAD* palette, ce::HBITMAP* bitmap, ce::HDC* dc,
                void** bits, ce::HGDIOBJ* old) {
  Info info{};
  info.h.biSize = sizeof info.h;
  info.h.biWidth = s.width;
  // A negative height makes the DIB top-down, so row y starts at y times the stride, as CopyRect
  // assumes.
  info.h.biHeight = -s.height;
  info.h.biPlanes = 1;
  info.h.biBitCount = static_cast<ce::WORD>(s.bitsPerPixel);
  if (s.bitsPerPixel == 8) {
    info.h.biCompression = ce::BI_RGB;
    info.h.biClrUsed = 256;
    std::memcpy(info.colours, palette, sizeof(ce::RGBQUAD) * 256);
  } else {
    // 16-bit pixels are 5-6-5, and the three masks go in the colour slots where BI_BITFIELDS
    // expects them.
    info.h.biCompression = ce::BI_BITFIELDS;
    const ce::DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
    std::memcpy(info.colours, masks, sizeof masks);
  }
  *bitmap = ce::CreateDIBSection(reference, reinterpret_cast<const ce::BITMAPINFO*>(&info), ce::DIB_RGB_COLORS, bits,
                                 nullptr, 0);
  if (!*bitmap) return false;
  *dc = ce::CreateCompatibleDC(reference);
  if (!*dc) {
    ce::DeleteObject(*bitmap);
    *bitmap = nullptr;
    *bits = nullptr;
    return false;
  }
  *old = ce::SelectObject(*dc, *bitmap);
  return true;
}

void FreeBitmap(ce::HBITMAP* bitmap, ce::HDC* dc, void** bits, ce::HGDIOBJ* old) {
  if (*dc) {
    // Selecting the old object first takes the bitmap out of the DC before both are deleted; null
    // fields are skipped, so a repeated call only nulls them again.
    if (*old) ce::SelectObject(*dc, *old);
    ce::DeleteDC(*dc);
  }
  if (*bitmap) ce::DeleteObject(*bitmap);
  *bitmap = nullptr;
  *dc = nullptr;
  *bits = nullptr;
  *old = nullptr;
}

// The rectangle cut to the surface; false when nothing is left.
bool Cut(const DibSurface& s, const ce::RECT& r, ce::RECT* out) {
  // Example: {-5, 10, 300, 20} on a 240-wide surface becomes {0, 10, 240, 20}.
  out->left = r.left < 0 ? 0 : r.left;
  out->top = r.top < 0 ? 0 : r.top;
  out->right = r.right > s.width ? s.width : r.right;
  out->bottom = r.bottom > s.height ? s.height : r.bottom;
  return out->left < out->right && out->top < out->bottom;
}

void CopyRect(const DibSurface& s, void* to, const void* from, const ce::RECT& r) {
  ce::RECT c;
  if (!to || !from || !Cut(s, r, &c)) return;
  const int bpp = s.bitsPerPixel / 8;
  for (int y = c.top; y < c.bottom; ++y) {
    // Both buffers share format and stride, so one offset serves as both source and destination.
    size_t at = static_cast<size_t>(y) * s.stride + static_cast<size_t>(c.left) * bpp;
    std::memcpy(static_cast<uint8_t*>(to) + at, static_cast<const uint8_t*>(from) + at,
                static_cast<size_t>(c.right - c.left) * bpp);
  }
}

}  // namespace

void InitSurface(DibSurface* s) {
  std::memset(static_cast<void*>(s), 0, sizeof *s);
  s->scale = 1.0f;
}

int CreateSurface(DibSurface* s, ce::HDC reference, int width, int height, int bitsPerPixel,
                  const ce::RGBQUAD* palette) {
  ReleaseSurface(s);
  // On failure nothing is kept, because the old bitmaps were freed before the checks.
  if ((bitsPerPixel != 8 && bitsPerPixel != 16) || width <= 0 || height <= 0) return 0;
  s->width = width;
  s->height = height;
  s->bitsPerPixel = bitsPerPixel;
  if (bitsPerPixel == 8) {
    if (palette)
      std::memcpy(s->palette, palette, sizeof s->palette);
    else
      SystemPalette(s->palette);
  }
  if (!MakeBitmap(*s, reference, s->palette, &s->bitmap, &s->dc, &s->bits, &s->oldBitmap)) return 0;
  ce::BITMAP bm{};
  ce::GetObjectW(s->bitmap, sizeof bm, &bm);
  // The stride is taken from GDI rather than computed from the width, since DIB rows can be
  // padded.
  s->stride = bm.bmWidthBytes;
  s->imageSize = s->stride * height;
  return 1;
}

int CreateBackingCopy(DibSurface* s, ce::HDC reference, const ce::RGBQUAD* palette) {
  if (!s->bitmap) return 0;
  // Any earlier backing is freed first; the main bitmap must exist because the backing copies its
  // size and format.
  FreeBitmap(&s->backBitmap, &s->backDc, &s->backBits, &s->oldBackBitmap);
  return MakeBitmap(*s, reference, palette ? palette : s->palette, &s->backBitmap, &s->backDc, &s->backBits,
                    &s->oldBackBitmap)
             ? 1
             : 0;
}

void ReleaseSurface(DibSurface* s) {
  FreeBitmap(&s->backBitmap, &s->backDc, &s->backBits, &s->oldBackBitmap);
  FreeBitmap(&s->bitmap, &s->dc, &s->bits, &s->oldBitmap);
}

void ClearSurface(DibSurface* s) {
  // Every byte gets only the low byte of clearValue, so a 16-bit surface with 0x1234 fills with
  // pixels 0x3434.
  if (s->bits) std::memset(s->bits, s->clearValue & 0xff, static_cast<size_t>(s->imageSize));
}

void SaveToBacking(DibSurface* s) {
  if (s->bits && s->backBits) std::memcpy(s->backBits, s->bits, static_cast<size_t>(s->imageSize));
}

void SaveRectToBacking(DibSurface* s, const ce::RECT& r) { CopyRect(*s, s->backBits, s->bits, r); }

void RestoreRectFromBacking(DibSurface* s, const ce::RECT& r) { CopyRect(*s, s->bits, s->backBits, r); }

void BlitSurface(DibSurface* s, ce::HDC target, int x, int y) {
  if (!s->dc) return;
  // At any other scale the whole image is stretched, e.g. 240x320 at 1.5 becomes 360x480.
  if (s->scale == 1.0f)
    ce::BitBlt(target, x, y, s->width, s->height, s->dc, 0, 0, ce::SRCCOPY);
  else
    ce::StretchBlt(target, x, y, static_cast<int>(s->width * s->scale), static_cast<int>(s->height * s->scale), s->dc,
                   0, 0, s->width, s->height, ce::SRCCOPY);
}

void BlitBacking(DibSurface* s, ce::HDC target) { BlitBackingRect(s, target, ce::RECT{0, 0, s->width, s->height}); }

void BlitBackingRect(DibSurface* s, ce::HDC target, const ce::RECT& r) {
  if (!s->backDc) return;
  const int w = r.right - r.left, h = r.bottom - r.top;
  if (s->scale == 1.0f) {
    ce::BitBlt(target, r.left, r.top, w, h, s->backDc, r.left, r.top, ce::SRCCOPY);
  } else {
    const float k = s->scale;
    // Source coordinates stay unscaled while the destination is scaled: r {10,20,50,40} at 1.5
    // lands at 15,30 as 60x30.
    ce::StretchBlt(target, static_cast<int>(r.left * k), static_cast<int>(r.top * k), static_cast<int>(w * k),
                   static_cast<int>(h * k), s->backDc, r.left, r.top, w, h, ce::SRCCOPY);
  }
}
