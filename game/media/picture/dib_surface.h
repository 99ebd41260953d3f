// DibSurface: a device-independent bitmap with its own memory DC, for the
// places where the platform's drawing is used (the 3D view's target, text
// entry, the pause picture), with an optional backing copy of the same
// format for saving and restoring what lies under an overlay.
#pragma once

#include <cstdint>

#include "platform/ce/gdi/gdi.h"

struct DibSurface {
  ce::HBITMAP bitmap;
  ce::HDC dc;
  int32_t width, height;
  void* bits;            // top-down rows
  int32_t bitsPerPixel;  // 8 or 16
  int32_t imageSize;     // bytes of `bits`
  int32_t stride;        // bytes a row (rows are padded to 4 bytes)
  int32_t clearValue;    // its low byte fills the surface on ClearSurface
  ce::RGBQUAD palette[256];
  ce::HBITMAP backBitmap;
  ce::HDC backDc;
  void* backBits;
  float scale;                           // magnification when blitting to a device
  ce::HGDIOBJ oldBitmap, oldBackBitmap;  // selected out of the DCs
};

// Every field zero, scale 1.0.
void InitSurface(DibSurface* s);
// 8 bits (palette from the argument or the system palette) or 16 bits
// (RGB565). 1 on success; 0 for other depths or when the bitmap or DC
// cannot be made, leaving the surface without bitmap.
int CreateSurface(DibSurface* s, ce::HDC reference, int width, int height, int bitsPerPixel,
                  const ce::RGBQUAD* palette = nullptr);
// The backing copy, same size and depth (8 bits: the given palette or the
// surface's). 1 on success.
int CreateBackingCopy(DibSurface* s, ce::HDC reference, const ce::RGBQUAD* palette = nullptr);
void ReleaseSurface(DibSurface* s);

void ClearSurface(DibSurface* s);
void SaveToBacking(DibSurface* s);
// The rectangle is cut to the surface.
void SaveRectToBacking(DibSurface* s, const ce::RECT& r);
void RestoreRectFromBacking(DibSurface* s, const ce::RECT& r);

// Copies the whole surface to (x, y) of the target, stretched by `scale`
// when it is not 1.0. Surfaces without a DC draw nothing.
void BlitSurface(DibSurface* s, ce::HDC target, int x, int y);
void BlitBacking(DibSurface* s, ce::HDC target);
// The rectangle at the same place in the backing copy and the target (the
// target's coordinates multiplied by `scale`).
void BlitBackingRect(DibSurface* s, ce::HDC target, const ce::RECT& r);
