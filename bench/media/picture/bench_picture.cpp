// Drawing a full-screen ".lle" picture (240 x 320, rows of three runs with
// transparent gaps), on the fast path and clipped.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/media/picture/picture.h"

namespace {

// Each row is a word of 4, then three runs of a 10-pixel gap, a 70-pixel length and 70 pixel
// values, so 3 x (10 + 70) = 240 spans the row. That gives 1 + 3 x 72 = 217 words per row and 2 +
// 320 x 217 = 69,442 words, which are written little-endian as 138,884 bytes.
std::vector<uint8_t> FullScreenPicture() {
  std::vector<uint16_t> w = {240, 320};
  for (int row = 0; row < 320; ++row) {
    w.push_back(4);  // three runs of 70 pixels with 10-pixel gaps
    for (int run = 0; run < 3; ++run) {
      w.push_back(10);
      w.push_back(70);
      for (int i = 0; i < 70; ++i) w.push_back(static_cast<uint16_t>(row * 7 + i));
    }
  }
  std::vector<uint8_t> b;
  for (uint16_t v : w) b.push_back(v & 0xff), b.push_back(v >> 8);
  return b;
}

// range(0) is the x position. At 0 the picture fits the screen exactly; at -5 its left five
// columns fall off-screen and must be clipped.
void BM_DrawFullScreen(benchmark::State& state) {
  auto bytes = FullScreenPicture();
  const Picture* pic = PictureFromBytes(bytes.data(), bytes.size());
  std::vector<uint16_t> screen(kScreenPixels);
  int x = static_cast<int>(state.range(0));
  for (auto _ : state) {
    DrawPicture(screen.data(), x, 0, pic);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawFullScreen)->Arg(0)->Arg(-5)->Unit(benchmark::kMicrosecond);

// Same picture at the origin, drawn through the blended call instead.
void BM_DrawFullScreenBlended(benchmark::State& state) {
  auto bytes = FullScreenPicture();
  const Picture* pic = PictureFromBytes(bytes.data(), bytes.size());
  std::vector<uint16_t> screen(kScreenPixels);
  for (auto _ : state) {
    DrawPictureBlended(screen.data(), 0, 0, pic);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DrawFullScreenBlended)->Unit(benchmark::kMicrosecond);

}  // namespace
