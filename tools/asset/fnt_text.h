// Draws text with a ".fnt" font the way the game does (pen steps, the glyph
// placed at ascent - offsetY below the line's top, coverage blended into
// RGB565 channels), so previews show the game's own text on the art and
// tests can measure whether a text fits where it is drawn.
#pragma once

#include <string>

#include "tools/asset/image.h"
#include "tools/asset/picture_codec.h"

namespace asset {

class FntText {
 public:
  // False when the bytes are not a whole font.
  bool Load(const Bytes& fnt);
  int LineHeight() const { return lineHeight_; }
  // Width of the widest line, as the game measures it.
  int Measure(const std::string& text) const;
  // Returns the pen x after the text.
  int Draw(Image& img, int x, int y, uint16_t rgb565, const std::string& text) const;

 private:
  Bytes data_;
  int lineHeight_ = 0, ascent_ = 0, space_ = 0;
  size_t bitmapAt_[256] = {};
};

}  // namespace asset
