// Each PolygonFiller on a large textured polygon filling a 240 x 320
// target, in perspective (depth varies across it). The z-buffer is cleared
// before every fill so depth-tested members draw every pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "game/render/raster/colour.h"
#include "game/render/raster/fillers.h"
#include "game/render/raster/simd_level.h"
#include "game/render/raster/sprite_blit.h"

namespace {

constexpr int W = 240, H = 320;

struct Target {
  std::vector<uint16_t> pixels = std::vector<uint16_t>(W * H, 0x1234);
  std::vector<float> z = std::vector<float>((H + 1) * W, 0.0f);
  std::vector<uint16_t> tex1 = std::vector<uint16_t>(64 * 64), tex2 = std::vector<uint16_t>(32 * 32);
  Target() {
    for (int i = 0; i < 64 * 64; ++i)
      tex1[static_cast<size_t>(i)] = static_cast<uint16_t>(Pack(i % 31, (i / 64) % 63, (i * 7) % 31));
    for (int i = 0; i < 32 * 32; ++i) tex2[static_cast<size_t>(i)] = static_cast<uint16_t>(i * 37);
    RenderVars& rv = Raster();
    rv.target = {pixels.data(), W, H, 16, 7, W * H - 1};
    rv.slot1 = {tex1.data(), 64, 64, 16, 6, 64 * 64 - 1};
    rv.slot2 = {tex2.data(), 32, 32, 16, 5, 32 * 32 - 1};
    rv.zbuffer = z.data();
    rv.flatColour = 0x7BEF;
    rv.transparent = 0;
  }
};

ScreenVertex Corner(int x, int y, float r, float u, float v, int light) {
  return {x, y, r, u * r, v * r, u * 0.5f * r, v * 0.5f * r, 0, light};
}

// Runs at the given instruction-set level (the widest the processor has by
// default) and goes back to the widest after; a level the processor lacks
// is skipped.
struct AtLevel {
  bool ok;
  AtLevel(benchmark::State& state, SimdLevel level) : ok(level <= DetectedSimdLevel()) {
    if (ok)
      UseSimdLevel(level);
    else
      state.SkipWithError("this processor lacks the instruction set");
  }
  ~AtLevel() { UseSimdLevel(DetectedSimdLevel()); }
};

void RunFiller(benchmark::State& state, PolygonFiller fill, SimdLevel level = DetectedSimdLevel()) {
  static Target t;
  const AtLevel at(state, level);
  if (!at.ok) return;
  // Near at the bottom, far at the top: a ground plane seen from above it.
  const ScreenVertex quad[4] = {Corner(0, 0, 0.02f, 0, 0, 40), Corner(0, H, 0.2f, 0, 640, 250),
                                Corner(W, H, 0.2f, 640, 640, 200), Corner(W, 0, 0.02f, 640, 0, 90)};
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(t.z.begin(), t.z.end(), 0.0f);
    state.ResumeTiming();
    fill(quad, 4);
    benchmark::ClobberMemory();
  }
  const double pixels = static_cast<double>(W + 1) * H;
  state.counters["MPix/s"] =
      benchmark::Counter(pixels * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

void BM_Sprite(benchmark::State& state, SimdLevel level) {
  static Target t;
  const AtLevel at(state, level);
  if (!at.ok) return;
  Raster().transparent = t.tex1[0] ^ 1;  // nothing transparent
  const SpriteSpan s{0, 0, W, H, 0, 0, 64 * 256 / W, 64 * 256 / H, 6, 0.5f, nullptr};
  for (auto _ : state) {
    state.PauseTiming();
    std::fill(t.z.begin(), t.z.end(), 0.0f);
    state.ResumeTiming();
    BlitBilinearKeyedDepth(s);
    benchmark::ClobberMemory();
  }
  state.counters["MPix/s"] = benchmark::Counter(
      static_cast<double>(W) * H * static_cast<double>(state.iterations()) / 1e6, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK_CAPTURE(RunFiller, flat, FillFlat);
BENCHMARK_CAPTURE(RunFiller, flat_half, FillFlatHalf);
BENCHMARK_CAPTURE(RunFiller, flat_depth, FillFlatDepth);
BENCHMARK_CAPTURE(RunFiller, flat_half_depth, FillFlatHalfDepth);
BENCHMARK_CAPTURE(RunFiller, flat_depth_write, FillFlatDepthWrite);
BENCHMARK_CAPTURE(RunFiller, nearest, FillNearest);
BENCHMARK_CAPTURE(RunFiller, bilinear, FillBilinear);
BENCHMARK_CAPTURE(RunFiller, bilinear_lit, FillBilinearLit);
BENCHMARK_CAPTURE(RunFiller, nearest_lit, FillNearestLit);
BENCHMARK_CAPTURE(RunFiller, water, FillWater);
BENCHMARK_CAPTURE(RunFiller, two_texture, FillTwoTexture);
// The bilinear members and the sprite at each narrower level too.
BENCHMARK_CAPTURE(RunFiller, bilinear_avx2, FillBilinear, SimdLevel::kAvx2);
BENCHMARK_CAPTURE(RunFiller, bilinear_lit_avx2, FillBilinearLit, SimdLevel::kAvx2);
BENCHMARK_CAPTURE(RunFiller, bilinear_sse2, FillBilinear, SimdLevel::kSse2);
BENCHMARK_CAPTURE(RunFiller, bilinear_lit_sse2, FillBilinearLit, SimdLevel::kSse2);
BENCHMARK_CAPTURE(RunFiller, bilinear_plain, FillBilinear, SimdLevel::kScalar);
BENCHMARK_CAPTURE(RunFiller, bilinear_lit_plain, FillBilinearLit, SimdLevel::kScalar);
BENCHMARK_CAPTURE(BM_Sprite, widest, DetectedSimdLevel());
BENCHMARK_CAPTURE(BM_Sprite, avx2, SimdLevel::kAvx2);
BENCHMARK_CAPTURE(BM_Sprite, sse2, SimdLevel::kSse2);
BENCHMARK_CAPTURE(BM_Sprite, plain, SimdLevel::kScalar);
