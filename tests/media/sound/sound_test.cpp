// The mixer on the headless wave device, with a virtual clock that moves
// only when a test lets it.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "game/media/sound/sound_mixer.h"
#include "platform/ce/clock.h"
#include "tests/platform/support/headless_sound_environment.h"

namespace {

std::atomic<uint32_t> g_tick{1000};
std::atomic<bool> g_clockRuns{false};

ce::DWORD VirtualTick() { return g_tick; }

// The worker's sleeps move the clock only while a test lets time run.
void VirtualSleep(ce::DWORD ms) {
  if (g_clockRuns) g_tick += ms;
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

const std::string& WavPath() {
  static const std::string path = HeadlessWavPath("teel-sound");
  return path;
}
const auto* const kEnvironment =
    testing::AddGlobalTestEnvironment(new HeadlessSoundEnvironment(WavPath(), VirtualTick, VirtualSleep));

std::vector<uint8_t> Wave(uint32_t rate, uint16_t bits, uint32_t bytes, uint8_t value) {
  std::vector<uint8_t> w;
  auto put32 = [&](uint32_t v) {
    for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint8_t>(v >> (8 * k)));
  };
  auto put16 = [&](uint32_t v) { w.push_back(v & 0xff), w.push_back((v >> 8) & 0xff); };
  auto tag = [&](const char* t) {
    for (int k = 0; k < 4; ++k) w.push_back(static_cast<uint8_t>(t[k]));
  };
  tag("RIFF"), put32(36 + bytes), tag("WAVE");
  tag("fmt "), put32(16), put16(1), put16(1), put32(rate), put32(rate * bits / 8), put16(bits / 8), put16(bits);
  tag("data"), put32(bytes);
  w.insert(w.end(), bytes, value);
  return w;
}

class Mixer : public testing::Test {
 protected:
  void SetUp() override {
    g_clockRuns = false;
    SetSoundOption(true);
    ASSERT_EQ(StartSound(nullptr, nullptr, 8, 11025, 1000, 10000, 4), 1);
  }
  void TearDown() override { StopSoundSystem(); }

  // Lets `ms` of virtual time pass with the worker still.
  static void Pass(uint32_t ms) { g_tick += ms; }
  static bool Active(int c) { return ::Mixer().channels[c].flags & kChannelActive; }

  // Sounds a test plays live until TearDown has stopped the mixer: its
  // worker may still be mixing them when the test's own locals are gone.
  std::vector<uint8_t>& Keep(std::vector<uint8_t> wave) { return kept_.emplace_back(std::move(wave)); }
  std::vector<std::vector<uint8_t>>& Copies(size_t n) { return sounds_.assign(n, long_), sounds_; }

  std::vector<uint8_t> long_ = Wave(11025, 8, 3 * 11025, 150);
  std::deque<std::vector<uint8_t>> kept_;
  std::vector<std::vector<uint8_t>> sounds_;
};

TEST(StartSound, RejectsBadArguments) {
  struct Case {
    int bits, rate, block, ring, channels;
  } bad[] = {{8, 11025, 1000, 1500, 4},
             {8, 11025, 999, 10000, 4},
             {8, 11025, 1000, 10000, 0},
             {12, 11025, 1000, 10000, 4},
             {8, 12000, 1000, 10000, 4}};
  for (const auto& c : bad) EXPECT_EQ(StartSound(nullptr, nullptr, c.bits, c.rate, c.block, c.ring, c.channels), 0);
  EXPECT_EQ(PlaySound(Wave(11025, 8, 100, 1).data(), -1, false, false), 0);  // not initialised
  EXPECT_EQ(StartSound(nullptr, nullptr, 16, 22050, 1000, 2000, 2), 1);
  EXPECT_EQ(::Mixer().blockBytes, 44100u);
  EXPECT_EQ(::Mixer().ringBytes, 88200u);
  StopSoundSystem();
  StopChannel(0);  // ignored on a stopped mixer
}

TEST_F(Mixer, FifthSoundTakesOverTheOldest) {
  auto& sounds = Copies(5);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(PlaySound(sounds[i].data(), -1, false, false), 1);
    Pass(100);
  }
  EXPECT_EQ(PlaySound(sounds[4].data(), -1, false, false), 1);
  EXPECT_EQ(::Mixer().channels[0].sound, sounds[4].data());  // channel 0 started first
  for (int c = 1; c < 4; ++c) EXPECT_EQ(::Mixer().channels[c].sound, sounds[c].data());
}

TEST_F(Mixer, ProtectedChannelsAreTakenOnlyByProtectedSounds) {
  auto& sounds = Copies(6);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(PlaySound(sounds[i].data(), -1, true, false), 1);
    Pass(100);
  }
  EXPECT_EQ(PlaySound(sounds[4].data(), -1, false, false), 0);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(::Mixer().channels[c].sound, sounds[c].data());
  EXPECT_EQ(PlaySound(sounds[5].data(), -1, true, false), 1);
  EXPECT_EQ(::Mixer().channels[0].sound, sounds[5].data());
  // A channel asked for by number is always taken.
  EXPECT_EQ(PlaySound(sounds[4].data(), 2, false, false), 1);
  EXPECT_EQ(::Mixer().channels[2].sound, sounds[4].data());
  EXPECT_EQ(PlaySound(sounds[4].data(), 4, false, false), 0);
}

TEST_F(Mixer, OnlyTheOutputFormatPlays) {
  auto fast = Wave(22050, 8, 22050, 200);
  auto wide = Wave(11025, 16, 22050, 200);
  EXPECT_EQ(PlaySound(fast.data(), 0, false, false), 0);
  EXPECT_EQ(PlaySound(wide.data(), 1, false, false), 0);
  EXPECT_FALSE(Active(0));
  EXPECT_FALSE(Active(1));
  EXPECT_EQ(PlaySound(nullptr, 0, false, false), 0);
  // A sound whose data chunk passes the bytes it is known to hold.
  EXPECT_EQ(PlaySoundSized(long_.data(), long_.size() - 1, 0, false, false), 0);
  EXPECT_EQ(PlaySoundSized(long_.data(), long_.size(), 0, false, false), 1);
  SetSoundOption(false);
  EXPECT_EQ(PlaySound(long_.data(), 1, false, false), 0);
  EXPECT_FALSE(Active(1));
}

TEST_F(Mixer, FullScaleSoundsClampInsteadOfWrapping) {
  // Two blocks long, so that the worker (which mixes the next block as soon
  // as playback enters this one) keeps both channels; the first block is
  // read where the sounds started, not at the worker's moving write offset.
  auto& loud = Keep(Wave(11025, 8, 2 * 11025, 255));
  auto& low = Keep(Wave(11025, 8, 2 * 11025, 0));
  auto& m = ::Mixer();
  ASSERT_EQ(PlaySound(loud.data(), 0, false, false), 1);
  ASSERT_EQ(PlaySound(loud.data(), 1, false, false), 1);
  uint32_t at = static_cast<uint32_t>(m.channels[1].start % m.ringBytes);
  EXPECT_EQ(m.ring[at], 255);
  EXPECT_EQ(m.ring[(at + 11024) % m.ringBytes], 255);
  StopAllSounds();
  ASSERT_EQ(PlaySound(low.data(), 0, false, false), 1);
  ASSERT_EQ(PlaySound(low.data(), 1, false, false), 1);
  at = static_cast<uint32_t>(m.channels[1].start % m.ringBytes);
  EXPECT_EQ(m.ring[at], 0);
  StopChannel(0);
  StopChannel(1);
  EXPECT_FALSE(Active(0));
}

TEST_F(Mixer, LoopingSoundRepeatsAcrossTheBlock) {
  // 4000 bytes of a ramp: the first block holds it two and three-quarter times.
  auto& ramp = Keep(Wave(11025, 8, 4000, 0));
  for (int i = 0; i < 4000; ++i) ramp[44 + i] = static_cast<uint8_t>(128 + (i % 100) / 10);
  auto& m = ::Mixer();
  ASSERT_EQ(PlaySound(ramp.data(), 3, false, true), 1);
  // The device opened for this sound at position 0 with the clock still, so
  // its first block sits at the start offset (the worker may already be
  // mixing the next one).
  const uint32_t at = m.startOffset % m.ringBytes;
  for (uint32_t i : {0u, 3999u, 4000u, 8005u, 11024u})
    EXPECT_EQ(m.ring[(at + i) % m.ringBytes], 128 + (i % 4000 % 100) / 10) << i;
  // Moved on by whole passes (two in this block, more if the worker has
  // already mixed the next one).
  EXPECT_GE(m.channels[3].start, 8000u);
  EXPECT_EQ(m.channels[3].start % 4000, 0u);
}

TEST_F(Mixer, WorkerClosesTheDeviceAfterTheLastSoundAndPlayingReopensIt) {
  auto& shortSound = Keep(Wave(11025, 8, 5000, 220));
  ASSERT_EQ(PlaySound(shortSound.data(), 0, false, false), 1);
  ASSERT_NE(::Mixer().device, nullptr);
  g_clockRuns = true;
  for (int i = 0; i < 5000 && ::Mixer().device; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  g_clockRuns = false;
  EXPECT_EQ(::Mixer().device, nullptr);
  EXPECT_FALSE(Active(0));
  ASSERT_EQ(PlaySound(shortSound.data(), 1, false, false), 1);
  EXPECT_NE(::Mixer().device, nullptr);
  EXPECT_EQ(::Mixer().channels[1].start, 0u);  // positions restart at 0
  StopAllSounds();

  // The headless device recorded what it played (after the sounds of the
  // earlier tests): the whole sound, as 16-bit samples.
  std::ifstream in(WavPath(), std::ios::binary);
  std::vector<uint8_t> wav{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(wav.size(), 44u + 2 * 5000u);
  size_t run = 0, longest = 0;
  for (size_t i = 44; i + 1 < wav.size(); i += 2) {
    run = static_cast<int16_t>(wav[i] | wav[i + 1] << 8) == (220 - 128) * 256 ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_EQ(longest, 5000u);
}

std::vector<uint8_t> RecordedWav() {
  std::ifstream in(WavPath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loudest 16-bit sample of the recording between `from` and `to` seconds
// before its end.
int LoudestBeforeEnd(const std::vector<uint8_t>& wav, double from, double to) {
  const uint32_t rate = wav[24] | wav[25] << 8 | wav[26] << 16 | static_cast<uint32_t>(wav[27]) << 24;
  const size_t samples = (wav.size() - 44) / 2;
  const size_t a = samples - static_cast<size_t>(from * rate), b = samples - static_cast<size_t>(to * rate);
  int loudest = 0;
  for (size_t i = a; i < b; ++i) loudest = std::max(loudest, std::abs(int{static_cast<int16_t>(wav[44 + 2 * i] | wav[45 + 2 * i] << 8)}));
  return loudest;
}

TEST_F(Mixer, ResourceWavesPlayUntilReplacedOrStoppedAndUnknownOnesAreIgnored) {
  StopAllSounds();
  const std::vector<uint8_t> before = RecordedWav();
  PlayResourceWave(137);  // not a program sound: nothing opens, nothing is heard
  g_tick += 200;
  StopResourceWave();
  EXPECT_EQ(RecordedWav(), before);

  PlayResourceWave(169);  // the cheer for 0.2 s ...
  g_tick += 200;
  PlayResourceWave(122);  // ... cut off by the chime for 0.1 s
  g_tick += 100;
  StopResourceWave();
  StopResourceWave();  // a second stop is harmless
  const std::vector<uint8_t> after = RecordedWav();
  ASSERT_GT(after.size(), before.size());
  EXPECT_GT(LoudestBeforeEnd(after, 0.27, 0.12), 1000) << "the cheer is heard";
  EXPECT_GT(LoudestBeforeEnd(after, 0.09, 0.01), 1000) << "the chime is heard";
}

}  // namespace
