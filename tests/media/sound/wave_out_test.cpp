// The wave output's header handling on both devices: SDL (with its dummy
// driver, which plays in real time without sound hardware) and headless on
// a virtual clock.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/ce/clock.h"
#include "platform/ce/wave/wave_out.h"

namespace {

// The headless device reads time through this counter once SetTickSource installs it, so playback
// moves only when a test adds to it.
std::atomic<uint32_t> g_tick{0};
ce::DWORD VirtualTick() { return g_tick; }

// Fields in WAVEFORMATEX order: PCM tag, one channel, the sample rate, bytes per second equal to
// the rate (one byte per sample), block align 1, 8 bits, no extra bytes.
ce::WAVEFORMATEX Mono8(ce::DWORD rate) { return {ce::WAVE_FORMAT_PCM, 1, rate, rate, 1, 8, 0}; }

TEST(WaveOut, RefusesFormatsItCannotPlay) {
  ::setenv("TEEL_HEADLESS", "1", 1);
  ce::HWAVEOUT w = nullptr;
  ce::WAVEFORMATEX f = Mono8(11025);
  f.wBitsPerSample = 12;
  // A 12-bit depth is refused before any device is made.
  EXPECT_EQ(ce::waveOutOpen(&w, ce::WAVE_MAPPER, &f, 0, 0, ce::CALLBACK_NULL), ce::WAVERR_BADFORMAT);
  f = Mono8(11025);
  // A format tag other than PCM is refused too, and neither refusal fills in the handle.
  f.wFormatTag = 3;
  EXPECT_EQ(ce::waveOutOpen(&w, ce::WAVE_MAPPER, &f, 0, 0, ce::CALLBACK_NULL), ce::WAVERR_BADFORMAT);
  EXPECT_EQ(w, nullptr);
  char16_t text[64];
  EXPECT_EQ(ce::waveOutGetErrorTextW(ce::WAVERR_BADFORMAT, text, 64), ce::MMSYSERR_NOERROR);
  EXPECT_EQ(text[0], u'T');
}

// At 8000 bytes per second each virtual millisecond plays 8 bytes, so 250 ms is 2000 bytes.
TEST(WaveOut, HeadlessDevicePlaysAtTheClocksRateAndLoops) {
  ::setenv("TEEL_HEADLESS", "1", 1);
  ce::SetTickSource(VirtualTick);
  ce::HWAVEOUT w = nullptr;
  ce::WAVEFORMATEX f = Mono8(8000);
  ASSERT_EQ(ce::waveOutOpen(&w, ce::WAVE_MAPPER, &f, 0, 0, ce::CALLBACK_NULL), ce::MMSYSERR_NOERROR);
  std::vector<char> ring(800, 0);
  ce::WAVEHDR h{};
  h.lpData = ring.data();
  h.dwBufferLength = 800;
  // With both loop flags on the one header and dwLoops of 3, its 800 bytes play three times, 2400
  // bytes in all.
  h.dwFlags = ce::WHDR_BEGINLOOP | ce::WHDR_ENDLOOP;
  h.dwLoops = 3;
  // Writing a header before preparing it is refused.
  EXPECT_EQ(ce::waveOutWrite(w, &h, sizeof h), ce::WAVERR_UNPREPARED);
  ASSERT_EQ(ce::waveOutPrepareHeader(w, &h, sizeof h), ce::MMSYSERR_NOERROR);
  ASSERT_EQ(ce::waveOutWrite(w, &h, sizeof h), ce::MMSYSERR_NOERROR);
  ce::MMTIME t{ce::TIME_BYTES, {0}};
  g_tick += 250;  // 2000 bytes: the 800-byte header two and a half times
  ce::waveOutGetPosition(w, &t, sizeof t);
  EXPECT_EQ(t.u.cb, 2000u);
  // While the header is still looping, neither unprepare nor close is allowed.
  EXPECT_EQ(ce::waveOutUnprepareHeader(w, &h, sizeof h), ce::WAVERR_STILLPLAYING);
  EXPECT_EQ(ce::waveOutClose(w), ce::WAVERR_STILLPLAYING);
  // 1000 more ms could play 8000 bytes, but the loop ends at 2400, so the position stops there and
  // the header is marked done.
  g_tick += 1000;  // three passes in all, then the device runs dry
  ce::waveOutGetPosition(w, &t, sizeof t);
  EXPECT_EQ(t.u.cb, 2400u);
  EXPECT_TRUE(h.dwFlags & ce::WHDR_DONE);
  EXPECT_EQ(ce::waveOutUnprepareHeader(w, &h, sizeof h), ce::MMSYSERR_NOERROR);
  EXPECT_EQ(ce::waveOutClose(w), ce::MMSYSERR_NOERROR);
  // Puts the real clock back so later tests are not driven by g_tick.
  ce::SetTickSource(nullptr);
}

// The dummy driver runs in real time, so the test polls for up to 500 × 10 ms, five seconds, for
// the header to finish.
TEST(WaveOut, SdlDeviceOnTheDummyDriver) {
  ::setenv("TEEL_HEADLESS", "0", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  ce::HWAVEOUT w = nullptr;
  ce::WAVEFORMATEX f = Mono8(11025);
  ASSERT_EQ(ce::waveOutOpen(&w, ce::WAVE_MAPPER, &f, 0, 0, ce::CALLBACK_NULL), ce::MMSYSERR_NOERROR);
  // 1102 one-byte samples at 11025 per second are just under a tenth of a second.
  std::vector<char> sound(1102, 100);  // a tenth of a second
  ce::WAVEHDR h{};
  h.lpData = sound.data();
  h.dwBufferLength = static_cast<ce::DWORD>(sound.size());
  ASSERT_EQ(ce::waveOutPrepareHeader(w, &h, sizeof h), ce::MMSYSERR_NOERROR);
  ASSERT_EQ(ce::waveOutWrite(w, &h, sizeof h), ce::MMSYSERR_NOERROR);
  for (int i = 0; i < 500 && !(h.dwFlags & ce::WHDR_DONE); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(h.dwFlags & ce::WHDR_DONE);
  ce::MMTIME t{ce::TIME_SAMPLES, {0}};
  ce::waveOutGetPosition(w, &t, sizeof t);
  // In TIME_SAMPLES mode a mono 8-bit stream counts one sample per byte, so the position equals
  // the buffer length.
  EXPECT_EQ(t.u.sample, 1102u);
  EXPECT_EQ(ce::waveOutReset(w), ce::MMSYSERR_NOERROR);
  EXPECT_EQ(ce::waveOutUnprepareHeader(w, &h, sizeof h), ce::MMSYSERR_NOERROR);
  EXPECT_EQ(ce::waveOutClose(w), ce::MMSYSERR_NOERROR);
}

}  // namespace
