/*
 * Wraps one FreeType library and face in Typeface::Impl, created by Open and released by the
 * destructor. SetSize sets the face's pixel size and horizontal scale, which the metrics, Render,
 * Width and Draw then use. Width and Draw handle each character through Render's coverage bitmap.
 * DrawTextCentred shrinks the size until the text fits and places the baseline so capitals sit
 * centred in the box.
 */
#include "tools/asset/text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

namespace asset {

struct Typeface::Impl {
  FT_Library lib = nullptr;
  FT_Face face = nullptr;
};

// When a step fails, returning nullptr destroys t, and the destructor frees whatever impl_ already
// holds.
std::unique_ptr<Typeface> Typeface::Open(const std::string& path, std::string* error) {
  std::unique_ptr<Typeface> t(new Typeface);
  t->impl_ = std::make_unique<Impl>();
  if (FT_Init_FreeType(&t->impl_->lib)) {
    *error = "cannot start FreeType";
    return nullptr;
  }
  if (FT_New_Face(t->impl_->lib, path.c_str(), 0, &t->impl_->face)) {
    *error = "cannot open the font " + path + " (install fonts-dejavu-core)";
    return nullptr;
  }
  return t;
}

Typeface::~Typeface() {
  if (!impl_) return;
  if (impl_->face) FT_Done_Face(impl_->face);
  if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

void Typeface::SetSize(double pixels, double xScale) {
  // 26.6 fixed point at 72 dpi, so points equal pixels: 12.5 px becomes 800.
  FT_Set_Char_Size(impl_->face, 0, static_cast<FT_F26Dot6>(std::lround(pixels * 64)), 72, 72);
  // 16.16 matrix scaling x only; xScale 0.8 gives 52429.
  FT_Matrix m{static_cast<FT_Fixed>(std::lround(xScale * 65536)), 0, 0, 0x10000};
  FT_Set_Transform(impl_->face, &m, nullptr);
}

// 26.6 metrics: ascent and descent round up to whole pixels, line height to the nearest.
int Typeface::Ascent() const { return static_cast<int>((impl_->face->size->metrics.ascender + 63) >> 6); }
int Typeface::Descent() const { return static_cast<int>((-impl_->face->size->metrics.descender + 63) >> 6); }
int Typeface::LineHeight() const { return static_cast<int>((impl_->face->size->metrics.height + 32) >> 6); }

bool Typeface::Render(unsigned c, Glyph* out) {
  FT_UInt index = FT_Get_Char_Index(impl_->face, c);
  if (!index) return false;
  if (FT_Load_Glyph(impl_->face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT)) return false;
  FT_GlyphSlot g = impl_->face->glyph;
  if (FT_Render_Glyph(g, FT_RENDER_MODE_NORMAL)) return false;
  const FT_Bitmap& bm = g->bitmap;
  out->width = static_cast<int>(bm.width);
  out->height = static_cast<int>(bm.rows);
  out->left = g->bitmap_left;
  out->top = g->bitmap_top;
  out->advance = static_cast<int>((g->advance.x + 32) >> 6);
  out->coverage.assign(static_cast<size_t>(out->width) * out->height, '\0');
  for (int y = 0; y < out->height; ++y)
    for (int x = 0; x < out->width; ++x)
      out->coverage[static_cast<size_t>(y) * out->width + x] = static_cast<char>(bm.buffer[y * bm.pitch + x]);
  return true;
}

int Typeface::Width(const std::string& text) {
  int w = 0;
  Glyph g;
  // unsigned char keeps Latin-1 codes above 127 as 128..255 instead of negative values.
  for (unsigned char c : text)
    if (Render(c, &g)) w += g.advance;
  return w;
}

int Typeface::Draw(Image& img, int x, int baseline, const std::string& text, Rgba colour) {
  Glyph g;
  for (unsigned char c : text) {
    if (!Render(c, &g)) continue;
    for (int j = 0; j < g.height; ++j)
      for (int i = 0; i < g.width; ++i) {
        uint8_t a = static_cast<uint8_t>(g.coverage[static_cast<size_t>(j) * g.width + i]);
        if (a) BlendPixel(img, x + g.left + i, baseline - g.top + j, colour, a / 255.0);
      }
    x += g.advance;
  }
  return x;
}

void DrawTextCentred(Image& img, Typeface& face, double size, int x, int y, int w, int h, const std::string& text,
                     Rgba colour, double xScale) {
  face.SetSize(size, xScale);
  // Shrink until the text fits the box's width with a little margin.
  while (face.Width(text) > w - 2 && size > 6) face.SetSize(size -= 0.5, xScale);
  int tw = face.Width(text);
  // Centre the height of capitals (about 0.73 em) rather than the full line.
  int cap = static_cast<int>(std::lround(size * 0.73));
  int baseline = y + (h + cap) / 2;
  face.Draw(img, x + (w - tw) / 2, baseline, text, colour);
}

}  // namespace asset
