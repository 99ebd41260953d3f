// GdiBitmap: a bitmap of the platform's drawing, with an optional
// transparency mask, for the custom controls and dialogs. Width and height
// are read from the bitmap on first use; the memory DCs are made on first
// draw.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/media/picture/picture.h"
#include "platform/ce/gdi/gdi.h"

struct GdiBitmap {
  ce::HDC dc;
  ce::HBITMAP bitmap;
  ce::HPALETTE palette;  // colours of palettized bitmaps live in their DIB colour table
  uint16_t width, height;
  bool dcsMade;
  ce::HDC maskDc;
  ce::HBITMAP mask;
  ce::HPALETTE maskPalette;
  ce::HGDIOBJ oldBitmap, oldMask;  // selected out of the DCs
};

// Image (and optional mask) from the program's bitmap resources (type
// "BITMAP"), by name. False when a resource is missing or cannot be read.
bool LoadBitmapResources(GdiBitmap* b, const char16_t* image, const char16_t* mask);
// From Windows bitmap files held in memory (mask optional: null, 0).
bool LoadBitmapFiles(GdiBitmap* b, const uint8_t* image, size_t imageSize, const uint8_t* mask, size_t maskSize);
// A ".lle" picture of a data block, its transparent pixels filled with
// `background` (RGB565). False for a null picture or when the bitmap cannot
// be made.
bool LoadPictureBitmap(GdiBitmap* b, const Picture* picture, uint16_t background);
// An empty bitmap compatible with `reference`.
bool CreateEmptyBitmap(GdiBitmap* b, ce::HDC reference, int width, int height);
// A bitmap of exactly the text's extent in `font`, filled with the background
// and the text drawn over it.
bool RenderTextBitmap(GdiBitmap* b, ce::HDC reference, ce::HFONT font, const char16_t* text, ce::COLORREF textColour,
                      ce::COLORREF background);

// Width and height, measured from the bitmap the first time; false when it
// cannot be measured.
bool MeasureBitmap(GdiBitmap* b);

void DrawBitmap(GdiBitmap* b, ce::HDC target, int x, int y);
void DrawBitmapPart(GdiBitmap* b, ce::HDC target, const ce::RECT& dest, int sourceX, int sourceY, ce::DWORD rop);
// The mask by AND, then the image by OR: black mask pixels are opaque, white
// ones transparent. Without a mask, a plain copy.
void DrawMasked(GdiBitmap* b, ce::HDC target, int x, int y);
void ReleaseBitmap(GdiBitmap* b);
