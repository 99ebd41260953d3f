// Text drawn with FreeType into the art (button labels, titles, the card's
// headings), anti-aliased by the glyphs' coverage. Characters are Latin-1
// codes, as the game's own texts are.
#pragma once

#include <memory>
#include <string>

#include "tools/asset/image.h"

namespace asset {

// One TrueType face at one pixel size. `xScale` below 1 narrows the glyphs
// (a condensed look for small buttons).
class Typeface {
 public:
  // Null and a one-line reason in *error when the file cannot be used.
  static std::unique_ptr<Typeface> Open(const std::string& path, std::string* error);
  ~Typeface();
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;

  void SetSize(double pixels, double xScale = 1.0);
  int Ascent() const;   // pixels above the baseline at the current size
  int Descent() const;  // pixels below it (positive)
  int LineHeight() const;
  int Width(const std::string& text);
  // Draws with the pen starting at x and the baseline at `baseline`;
  // returns the pen x after the text.
  int Draw(Image& img, int x, int baseline, const std::string& text, Rgba colour);

  struct Glyph;  // coverage bitmap and metrics of one character
  // Renders code `c`; false when the face has no glyph for it.
  bool Render(unsigned c, Glyph* out);

 private:
  Typeface() = default;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

struct Typeface::Glyph {
  int width = 0, height = 0;  // bitmap size
  int left = 0, top = 0;      // bitmap offset from the pen, top above the baseline
  int advance = 0;            // pen step in whole pixels
  std::string coverage;       // width x height bytes
};

// Text centred in the box (x, y, w, h), the line's ink centred vertically.
void DrawTextCentred(Image& img, Typeface& face, double size, int x, int y, int w, int h, const std::string& text,
                     Rgba colour, double xScale = 1.0);

}  // namespace asset
