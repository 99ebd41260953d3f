// The sound block's WAVE members measured: the mixer's exact format, length,
// level, and a title tune whose end runs into its start without a click.
// The numbers are printed so a person can read them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "datafile_fixture.h"

using namespace asset;

namespace {

struct Wav {
  std::vector<int> samples;  // centred on 0
};

bool ReadWav(const uint8_t* p, size_t size, Wav* out) {
  if (size < 44 || std::string(p, p + 4) != "RIFF" || std::string(p + 8, p + 16) != "WAVEfmt ") return false;
  if (LoadU16(p + 20) != 1 || LoadU16(p + 22) != 1 || LoadU32(p + 24) != 11025 || LoadU16(p + 34) != 8) return false;
  if (std::string(p + 36, p + 40) != "data" || LoadU32(p + 40) > size - 44) return false;
  for (uint32_t i = 0; i < LoadU32(p + 40); ++i) out->samples.push_back(p[44 + i] - 128);
  return true;
}

TEST(Sounds, FormatLengthAndLevel) {
  const Bytes* block = asset_test::Block("teeline2dat\\sound\\sound.blk");
  ASSERT_NE(block, nullptr);
  // Length, and the pitch region by zero crossings a second: a bird sings
  // high, a landing thuds low, wind rumbles, a swing swishes.
  const struct {
    const char* name;
    double minSeconds, maxSeconds, minPitch, maxPitch;
  } sounds[] = {{"start.wav", 5, 20, 150, 1500},      {"tick_8.wav", 0.005, 0.1, 1000, 5000},
                {"full_8.wav", 0.2, 1.0, 1000, 5000}, {"wind.wav", 1.5, 6, 50, 800},
                {"bound.wav", 0.05, 0.4, 30, 300},    {"bird1.wav", 0.3, 2, 1500, 5000},
                {"holein.wav", 0.2, 1.2, 100, 1500},  {"water.wav", 0.4, 1.5, 200, 2000},
                {"wow.wav", 0.6, 2.5, 150, 1500},     {"putting.wav", 0.02, 0.3, 300, 3000}};
  for (const auto& s : sounds) {
    SCOPED_TRACE(s.name);
    size_t size = 0;
    const uint8_t* p = asset_test::FindMember(*block, s.name, &size);
    ASSERT_NE(p, nullptr);
    Wav w;
    ASSERT_TRUE(ReadWav(p, size, &w)) << "not 11025 Hz 8-bit mono PCM";
    double seconds = w.samples.size() / 11025.0, sum = 0;
    int peak = 0;
    for (int v : w.samples) {
      peak = std::max(peak, std::abs(v));
      sum += double(v) * v;
    }
    double rms = std::sqrt(sum / w.samples.size());
    int crossings = 0;
    for (size_t i = 1; i < w.samples.size(); ++i)
      crossings += (w.samples[i - 1] < 0) != (w.samples[i] < 0) && std::abs(w.samples[i] - w.samples[i - 1]) > 2;
    double pitch = crossings / 2.0 / seconds;
    std::printf("%-12s %6.3f s  peak %3d  rms %5.1f  %5.0f Hz\n", s.name, seconds, peak, rms, pitch);
    EXPECT_GE(pitch, s.minPitch);
    EXPECT_LE(pitch, s.maxPitch);
    EXPECT_GE(seconds, s.minSeconds);
    EXPECT_LE(seconds, s.maxSeconds);
    EXPECT_GE(peak, 60) << "too quiet to hear over the tune";
    EXPECT_LE(peak, 127);
    EXPECT_GT(rms, 4.0);
    if (std::string(s.name) != "start.wav") {
      // One-shot effects start and end at silence.
      EXPECT_LE(std::abs(w.samples.front()), 2);
      EXPECT_LE(std::abs(w.samples.back()), 2);
    }
  }
}

TEST(Sounds, TitleTuneLoopsWithoutAClick) {
  const Bytes* block = asset_test::Block("teeline2dat\\sound\\sound.blk");
  ASSERT_NE(block, nullptr);
  size_t size = 0;
  const uint8_t* p = asset_test::FindMember(*block, "start.wav", &size);
  Wav w;
  ASSERT_TRUE(p && ReadWav(p, size, &w));
  // The step from the last sample to the first is no bigger than the tune's
  // usual steps from one sample to the next.
  std::vector<int> steps;
  for (size_t i = 1; i < w.samples.size(); ++i) steps.push_back(std::abs(w.samples[i] - w.samples[i - 1]));
  std::sort(steps.begin(), steps.end());
  int p99 = steps[steps.size() * 99 / 100];
  int wrap = std::abs(w.samples.front() - w.samples.back());
  std::printf("start.wav loop: %zu samples (%.3f s), wrap step %d, 99%% of steps <= %d\n", w.samples.size(),
              w.samples.size() / 11025.0, wrap, p99);
  EXPECT_LE(wrap, p99);
  // A whole number of beats at 150 a minute (4410 samples each).
  EXPECT_EQ(w.samples.size() % 4410, 0u);
}

}  // namespace
