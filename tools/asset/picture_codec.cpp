/*
 * Converts between Image and the game's two 16-bit picture byte layouts. Encoders write 16-bit
 * fields through PutU16 and turn every stored pixel into dithered RGB565 with ToRgb565. Decoders
 * read fields with LoadU16, expand pixels to opaque colours with FromRgb565, and check each length
 * against the bytes left before reading it.
 */
#include "tools/asset/picture_codec.h"

#include <algorithm>
#include <cmath>

namespace asset {

// Writes the low byte first; bits above 16 are dropped.
void PutU16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(Bytes& b, uint32_t v) {
  PutU16(b, v & 0xFFFF);
  PutU16(b, v >> 16);
}

static int Quantise(int v, int levels, double dither) {
  // The dither d runs from about -0.47 to 0.47. Red 128 at 31 levels gives 15.56, so cells with d
  // below about -0.06 round to 15 and the rest round to 16.
  double q = v * levels / 255.0 + dither;
  return std::clamp(static_cast<int>(std::floor(q + 0.5)), 0, levels);
}

uint16_t ToRgb565(Rgba c, int x, int y) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  double d = (kBayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
  return static_cast<uint16_t>((Quantise(c.r, 31, d) << 11) | (Quantise(c.g, 63, d) << 5) | Quantise(c.b, 31, d));
}

Rgba FromRgb565(uint16_t p) {
  // Expands with rounding, so 0 maps to 0 and 31 or 63 map to 255; alpha is always 255.
  int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
  return {static_cast<uint8_t>((r * 255 + 15) / 31), static_cast<uint8_t>((g * 255 + 31) / 63),
          static_cast<uint8_t>((b * 255 + 15) / 31), 255};
}

Bytes EncodeRaw(const Image& img) {
  Bytes b;
  b.reserve(4 + img.px.size() * 2);
  PutU16(b, img.width);
  PutU16(b, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) PutU16(b, ToRgb565(img.At(x, y), x, y));
  return b;
}

Bytes EncodeLle(const Image& img) {
  Bytes b;
  PutU16(b, img.width);
  PutU16(b, img.height);
  for (int y = 0; y < img.height; ++y) {
    struct Run {
      int start, len;
    };
    std::vector<Run> runs;
    for (int x = 0; x < img.width;) {
      if (img.At(x, y).a == 0) {
        ++x;
        continue;
      }
      int s = x;
      while (x < img.width && img.At(x, y).a != 0) ++x;
      runs.push_back({s, x - s});
    }
    if (runs.empty()) {
      PutU16(b, 0);
      continue;
    }
    // A row that is opaque end to end uses the shorter record 1, with no run headers.
    if (runs.size() == 1 && runs[0].len == img.width) {
      PutU16(b, 1);
      for (int x = 0; x < img.width; ++x) PutU16(b, ToRgb565(img.At(x, y), x, y));
      continue;
    }
    // Record n is the run count plus one, and each skip counts from the end of the previous run.
    // For a width of 10 with opaque pixels 2..4 and 7..8, this writes 3, then (2, 3, three pixels)
    // and (2, 2, two pixels). Transparent pixels after the last run are not written.
    PutU16(b, static_cast<uint32_t>(runs.size() + 1));
    int pos = 0;
    for (const Run& r : runs) {
      PutU16(b, r.start - pos);
      PutU16(b, r.len);
      for (int x = r.start; x < r.start + r.len; ++x) PutU16(b, ToRgb565(img.At(x, y), x, y));
      pos = r.start + r.len;
    }
  }
  return b;
}

bool DecodeLle(const uint8_t* data, size_t size, Image* out, size_t* used, std::string* error) {
  auto fail = [&](const char* why) {
    *error = why;
    return false;
  };
  if (size < 4) return fail("shorter than the 4-byte picture header");
  int w = static_cast<int>(LoadU16(data)), h = static_cast<int>(LoadU16(data + 2));
  // Every row takes at least its 2-byte record; no sprite is wider than
  // two screens.
  if (static_cast<size_t>(h) * 2 > size - 4) return fail("fewer row records than its height");
  if (w > kMaxLleWidth) return fail("wider than any sprite the game draws");
  *out = Image(w, h);
  size_t p = 4;
  auto pixels = [&](int x, int y, int n) {
    // Compares the count against the bytes left rather than adding to p, so a huge count cannot
    // overflow; p never exceeds size.
    if (size - p < static_cast<size_t>(n) * 2) return false;
    for (int i = 0; i < n; ++i, p += 2) out->At(x + i, y) = FromRgb565(static_cast<uint16_t>(LoadU16(data + p)));
    return true;
  };
  for (int y = 0; y < h; ++y) {
    if (size - p < 2) return fail("a row record passes the end");
    uint32_t n = LoadU16(data + p);
    p += 2;
    // Pixels that no run writes keep Image's default alpha of 0, so they stay transparent.
    if (n == 0) continue;
    if (n == 1) {
      if (!pixels(0, y, w)) return fail("a full row passes the end");
      continue;
    }
    int x = 0;
    for (uint32_t r = 0; r + 1 < n; ++r) {
      if (size - p < 4) return fail("a run header passes the end");
      int skip = static_cast<int>(LoadU16(data + p)), len = static_cast<int>(LoadU16(data + p + 2));
      p += 4;
      // The skip and the length together must stay within the width.
      if (x + skip + len > w) return fail("a run passes the picture's width");
      x += skip;
      if (!pixels(x, y, len)) return fail("a run's pixels pass the end");
      x += len;
    }
  }
  // Reports the bytes consumed, so a caller can find what follows the picture.
  if (used) *used = p;
  return true;
}

bool DecodeRaw(const uint8_t* data, size_t size, Image* out, std::string* error) {
  if (size < 4) {
    *error = "shorter than the 4-byte picture header";
    return false;
  }
  int w = static_cast<int>(LoadU16(data)), h = static_cast<int>(LoadU16(data + 2));
  // The size is checked before allocating, and any bytes after the last pixel are ignored.
  if (size - 4 < static_cast<size_t>(w) * h * 2) {
    *error = "fewer pixels than its header's width x height";
    return false;
  }
  *out = Image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      out->At(x, y) = FromRgb565(static_cast<uint16_t>(LoadU16(data + 4 + (static_cast<size_t>(y) * w + x) * 2)));
  return true;
}

}  // namespace asset
