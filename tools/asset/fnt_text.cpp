/*
 * Reads a .fnt file laid out as BuildFnt writes it, then draws or measures text with it. Load
 * copies the bytes, checks every record and notes where each present glyph's bitmap starts.
 * Measure and Draw read records straight from that copy, so Load must succeed before either is
 * used.
 */
#include "tools/asset/fnt_text.h"

#include <algorithm>

#include "tools/asset/font_file.h"

namespace asset {

// Returns field i of code c's record: 0 present, 1 width, 2 height, 3 offset x, 4 offset y, 5
// advance.
static int Field(const Bytes& d, unsigned c, int i) {
  return static_cast<int>(LoadU32(d.data() + kFntHeaderBytes + c * kFntRecordBytes + i * 4));
}

bool FntText::Load(const Bytes& fnt) {
  if (fnt.size() < kFntBitmapsOffset) return false;
  data_ = fnt;
  lineHeight_ = static_cast<int>(LoadU32(fnt.data()));
  ascent_ = static_cast<int>(LoadU32(fnt.data() + 4));
  space_ = static_cast<int>(LoadU32(fnt.data() + 8));
  // No font of ours has metrics beyond 256 pixels; larger ones are damage.
  auto small = [](int v) { return v >= -256 && v <= 256; };
  if (!small(lineHeight_) || !small(ascent_) || !small(space_)) return false;
  size_t at = kFntBitmapsOffset;
  for (unsigned c = 0; c < 256; ++c) {
    // 0 means no bitmap; a real bitmap can never start at 0, because bitmaps begin after the
    // header and the records.
    bitmapAt_[c] = 0;
    for (int i = 1; i <= 5; ++i)
      if (!small(Field(fnt, c, i)) || (i <= 2 && Field(fnt, c, i) < 0)) return false;
    if (!Field(fnt, c, 0)) continue;
    size_t n = static_cast<size_t>(Field(fnt, c, 1)) * static_cast<size_t>(Field(fnt, c, 2));
    // Compared against the remaining space rather than as at + n, so the sum cannot overflow.
    if (n > fnt.size() - at) return false;
    bitmapAt_[c] = at;
    at += n;
  }
  return true;
}

int FntText::Measure(const std::string& text) const {
  int w = 0, widest = 0;
  for (unsigned char c : text) {
    if (c == '\n') {
      widest = std::max(widest, w);
      w = 0;
    } else {
      // A space uses the header's advance, not its record. "ab\ncd" measures max(adv(a)+adv(b),
      // adv(c)+adv(d)).
      w += c == ' ' ? space_ : Field(data_, c, 5);
    }
  }
  return std::max(widest, w);
}

int FntText::Draw(Image& img, int x, int y, uint16_t k, const std::string& text) const {
  int pen = x;
  Rgba colour = FromRgb565(k);
  for (unsigned char c : text) {
    if (c == ' ') {
      pen += space_;
      continue;
    }
    if (c == '\n') {
      pen = x;
      y += lineHeight_;
      continue;
    }
    if (bitmapAt_[c]) {
      int gw = Field(data_, c, 1), gh = Field(data_, c, 2);
      // offsetY counts up from the baseline, so the glyph's top row sits at the line top plus
      // ascent minus offsetY.
      int gx = pen + Field(data_, c, 3), gy = y + ascent_ - Field(data_, c, 4);
      for (int j = 0; j < gh; ++j)
        for (int i = 0; i < gw; ++i) {
          int a = data_[bitmapAt_[c] + static_cast<size_t>(j) * gw + i];
          if (a && img.Inside(gx + i, gy + j)) {
            Rgba& d = img.At(gx + i, gy + j);
            // Full coverage copies the colour, and partial coverage blends by a/256; either way
            // the result is made opaque.
            d = a == 255 ? colour : Mix(d, colour, a / 256.0);
            d.a = 255;
          }
        }
    }
    pen += Field(data_, c, 5);
  }
  // After a newline the pen restarts at x, so this is the end of the last line only.
  return pen;
}

}  // namespace asset
