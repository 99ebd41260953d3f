// The synthesiser's building blocks: the WAVE layout the mixer accepts,
// envelopes, and a loop folded so its end meets its start.

#include <gtest/gtest.h>

#include <cmath>

#include "tools/asset/synth.h"

using namespace asset;

namespace {

TEST(Synth, WaveFileIsEightBitMonoAt11025) {
  Samples s = {0.0f, 1.0f, -1.0f};
  Bytes w = WavFile(s);
  ASSERT_EQ(w.size(), 44u + 3);
  EXPECT_EQ(std::string(w.begin(), w.begin() + 4), "RIFF");
  EXPECT_EQ(LoadU32(&w[4]), 36u + 3);
  EXPECT_EQ(std::string(w.begin() + 8, w.begin() + 16), "WAVEfmt ");
  EXPECT_EQ(LoadU16(&w[20]), 1u);      // PCM
  EXPECT_EQ(LoadU16(&w[22]), 1u);      // mono
  EXPECT_EQ(LoadU32(&w[24]), 11025u);  // rate
  EXPECT_EQ(LoadU16(&w[34]), 8u);      // bits
  EXPECT_EQ(std::string(w.begin() + 36, w.begin() + 40), "data");
  EXPECT_EQ(LoadU32(&w[40]), 3u);
  EXPECT_EQ(w[44], 128);
  EXPECT_EQ(w[45], 255);
  EXPECT_EQ(w[46], 1);
}

TEST(Synth, EnvelopeRisesHoldsAndReleases) {
  Envelope e{0.01, 0.1, 0.5, 0.2};
  EXPECT_NEAR(e.At(0.005, 1.0), 0.5, 1e-9);
  EXPECT_NEAR(e.At(0.5, 1.0), 0.5, 1e-9);
  EXPECT_NEAR(e.At(1.1, 1.0), 0.25, 1e-9);
  EXPECT_EQ(e.At(1.3, 1.0), 0.0);
}

TEST(Synth, FoldedLoopCarriesTheTailOverTheStart) {
  Samples s;
  AddNote(s, 0.9, 0.05, 440, 0.5, Wave::kSine, {0.001, 0.01, 1.0, 0.3});
  ASSERT_GT(s.size(), SampleCount(1.0));
  FoldLoop(s, 1.0);
  EXPECT_EQ(s.size(), SampleCount(1.0));
  // The release that ran past the end now sounds at the start.
  float early = 0;
  for (size_t i = 0; i < SampleCount(0.1); ++i) early = std::max(early, std::fabs(s[i]));
  EXPECT_GT(early, 0.05f);
}

}  // namespace
