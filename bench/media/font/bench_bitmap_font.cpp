// Drawing one line of text (a head-up display label) with a 13-pixel font
// whose glyphs mix solid and anti-aliased pixels.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/media/font/bitmap_font.h"

namespace {

// Builds a font image in memory. The buffer starts as kFontBitmapsOffset zero bytes holding three
// header values and one record for each character from 33 to 126. Then 7 x 13 = 91 bitmap bytes
// follow for each of those 94 characters, 8554 bytes in all, repeating 255, 0, 100.
std::vector<uint8_t> MakeFont() {
  std::vector<uint8_t> f(kFontBitmapsOffset);
  // Writes v little-endian, low byte first: 13 becomes 0D 00 00 00.
  auto put = [&](size_t at, int32_t v) {
    for (int k = 0; k < 4; ++k) f[at + k] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * k));
  };
  put(0, 15), put(4, 12), put(8, 4);
  for (int c = 33; c < 127; ++c) {
    size_t r = kFontHeaderBytes + c * kFontRecordBytes;
    put(r, 1), put(r + 4, 7), put(r + 8, 13), put(r + 12, 0), put(r + 16, 11), put(r + 20, 8);
  }
  for (int c = 33; c < 127; ++c)
    for (int i = 0; i < 7 * 13; ++i) f.push_back(static_cast<uint8_t>(i % 3 == 0 ? 255 : i % 3 == 1 ? 0 : 100));
  return f;
}

// The font is built and loaded once. Each timed iteration formats the label and draws it at (4,
// 300) on a 240 x 320 screen.
void BM_DrawLine(benchmark::State& state) {
  auto bytes = MakeFont();
  BitmapFont* font = CreateFont();
  LoadFontFromBytes(font, bytes.data(), bytes.size());
  std::vector<uint16_t> screen(240 * 320, 0x4208);
  for (auto _ : state) {
    DrawFormat(font, screen.data(), 4, 300, 0xFFE0, "Hole %d  Par %d  %d yds", 18, 4, 412);
    benchmark::ClobberMemory();
  }
  DestroyFont(font);
}
BENCHMARK(BM_DrawLine)->Unit(benchmark::kMicrosecond);

}  // namespace
