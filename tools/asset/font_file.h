// Renders a ".fnt" bitmap font from a TrueType face: a 12-byte header
// (line height, ascent, space advance), 256 glyph records of 28 bytes
// (present, width, height, offset x, offset y above the baseline, advance,
// unused) and then the coverage bitmaps (one byte a pixel, 0-255) of the
// present glyphs in code order. Codes are Latin-1; every code from 33 to
// 255 that the face has gets its glyph.
#pragma once

#include "tools/asset/picture_codec.h"
#include "tools/asset/text.h"

namespace asset {

inline constexpr size_t kFntHeaderBytes = 12;
inline constexpr size_t kFntRecordBytes = 28;
inline constexpr size_t kFntBitmapsOffset = kFntHeaderBytes + 256 * kFntRecordBytes;

Bytes BuildFnt(Typeface& face, double pixels, double xScale);

}  // namespace asset
