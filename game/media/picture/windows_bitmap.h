// Reading Windows bitmap files (".bmp") held in memory: the headers, colour
// table and pixel rows, checked against the bytes held.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/ce/gdi/gdi.h"

struct WindowsBitmap {
  const ce::BITMAPINFOHEADER* header;  // inside the file; may be unaligned
  ce::BITMAPINFOHEADER info;           // an aligned copy of it
  const uint8_t* colours;              // colour table (4 bytes each), or null
  uint32_t colourCount;
  const uint8_t* pixels;  // rows as stored (bottom-up when info.biHeight > 0)
  uint32_t stride;        // bytes a row, padded to 4
  uint32_t width, height;
};

// Accepts uncompressed bitmaps of 1, 4, 8 or 24 bits up to 4096 x 4096, with
// or without the 14-byte file header (resources store them without). False
// when a header, the colour table or a pixel row would pass `size`.
bool DecodeWindowsBitmap(const uint8_t* bytes, size_t size, WindowsBitmap* out);

// A device-independent bitmap with the decoded bitmap's depth, colours and
// pixels; *bits receives its pixel memory. Null on failure.
ce::HBITMAP CreateBitmapFromDecoded(const WindowsBitmap& bmp, void** bits);
