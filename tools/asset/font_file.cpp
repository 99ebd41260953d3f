/*
 * Writes the .fnt layout in one pass: first the header, then one record per code. While writing
 * the records it collects the present glyphs' bitmaps and appends them after all 256 records in
 * code order, the order FntText::Load walks them in.
 */
#include "tools/asset/font_file.h"

namespace asset {

Bytes BuildFnt(Typeface& face, double pixels, double xScale) {
  face.SetSize(pixels, xScale);
  Typeface::Glyph space;
  // The space is rendered only for its advance; codes up to 32 get empty records.
  face.Render(' ', &space);
  Bytes b;
  PutU32(b, static_cast<uint32_t>(face.LineHeight()));
  PutU32(b, static_cast<uint32_t>(face.Ascent()));
  PutU32(b, static_cast<uint32_t>(space.advance));
  Bytes bitmaps;
  for (unsigned c = 0; c < 256; ++c) {
    Typeface::Glyph g;
    bool has = c > 32 && face.Render(c, &g);
    bool present = has && g.width > 0 && g.height > 0;
    PutU32(b, present ? 1 : 0);
    PutU32(b, present ? static_cast<uint32_t>(g.width) : 0);
    PutU32(b, present ? static_cast<uint32_t>(g.height) : 0);
    // A glyph with no pixels still keeps its offsets and advance, so the pen moves past it.
    // Negative values are stored as their two's-complement u32 and read back as int.
    PutU32(b, static_cast<uint32_t>(has ? g.left : 0));
    PutU32(b, static_cast<uint32_t>(has ? g.top : 0));
    PutU32(b, static_cast<uint32_t>(has ? g.advance : 0));
    PutU32(b, 0);
    if (present) bitmaps.insert(bitmaps.end(), g.coverage.begin(), g.coverage.end());
  }
  b.insert(b.end(), bitmaps.begin(), bitmaps.end());
  return b;
}

}  // namespace asset
