// Builds small Windows bitmap files for tests.
#pragma once

#include <cstdint>
#include <vector>

// A bitmap file of `bits` (4, 8 or 24) bits, bottom-up; `index(x, y)` gives
// each pixel's colour index (4 and 8 bits) or 0xRRGGBB (24 bits); `colours`
// is the colour table as 0xRRGGBB.
template <class F>
std::vector<uint8_t> MakeBmp(int w, int h, int bits, const std::vector<uint32_t>& colours, F index) {
  const uint32_t stride = (w * bits + 31) / 32 * 4;
  const uint32_t table = bits <= 8 ? static_cast<uint32_t>(colours.size()) * 4 : 0;
  const uint32_t offset = 14 + 40 + table;
  std::vector<uint8_t> f;
  auto put32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) f.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto put16 = [&](uint32_t v) { f.push_back(v & 0xff), f.push_back((v >> 8) & 0xff); };
  f.push_back('B'), f.push_back('M'), put32(offset + stride * h), put32(0), put32(offset);
  put32(40), put32(static_cast<uint32_t>(w)), put32(static_cast<uint32_t>(h)), put16(1), put16(bits), put32(0),
      put32(stride * h), put32(0), put32(0), put32(bits <= 8 ? static_cast<uint32_t>(colours.size()) : 0), put32(0);
  for (uint32_t c : colours) f.push_back(c & 0xff), f.push_back((c >> 8) & 0xff), f.push_back(c >> 16), f.push_back(0);
  for (int y = h - 1; y >= 0; --y) {
    std::vector<uint8_t> row(stride, 0);
    for (int x = 0; x < w; ++x) {
      uint32_t v = index(x, y);
      if (bits == 24) {
        row[3 * x] = v & 0xff, row[3 * x + 1] = (v >> 8) & 0xff, row[3 * x + 2] = (v >> 16) & 0xff;
      } else if (bits == 8) {
        row[x] = static_cast<uint8_t>(v);
      } else {
        row[x / 2] |= static_cast<uint8_t>(x % 2 ? v : v << 4);
      }
    }
    f.insert(f.end(), row.begin(), row.end());
  }
  return f;
}
