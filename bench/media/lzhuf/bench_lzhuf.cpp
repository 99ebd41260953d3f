// LZHUF unpacking speed in bytes of output per second, on data that mixes
// text-like repeats with noise.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/media/lzhuf/lzhuf.h"

static void BM_LzhufUnpack(benchmark::State& state) {
  std::vector<uint8_t> data;
  uint32_t x = 1988;
  const char* words = "fairway green bunker rough tee water ";
  for (int i = 0; i < 1 << 20; ++i) {
    x ^= x << 13, x ^= x >> 17, x ^= x << 5;
    data.push_back((x >> 28) < 12 ? static_cast<uint8_t>(words[i % 37]) : static_cast<uint8_t>(x >> 24));
  }
  auto packed = LzhufPack(data.data(), data.size());
  for (auto _ : state) {
    uint32_t length = 0;
    uint8_t* out = LzhufUnpackMemory(packed.data(), packed.size(), &length);
    benchmark::DoNotOptimize(out);
    std::free(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(data.size()));
}
BENCHMARK(BM_LzhufUnpack)->Unit(benchmark::kMillisecond);
