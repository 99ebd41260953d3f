/*
 * Builds, parses and plays the connection chime. ConnectedWaveResource writes a 16-bit mono PCM
 * "RIFF" file in memory. PlayWave runs it through ReadWaveChunks, copies the "data" bytes into the
 * single shared Playback and queues them on the default wave output with no completion callback.
 * The copy and the prepared header stay in Playback until the next PlayWave or CloseWave, which
 * stop playback before releasing them; one mutex serialises both.
 */
#include "desktop/installhelper/wave_sound.h"

#include <cmath>
#include <cstring>
#include <mutex>

namespace lodestep {

namespace {

// The top byte is widened to uint32_t first, because shifting an int by 24 could overflow into its
// sign bit.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
void Put32(std::vector<uint8_t>* out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>* out, uint16_t v) {
  out->push_back(static_cast<uint8_t>(v));
  out->push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>* out, const char* tag) {
  for (int i = 0; i < 4; ++i) out->push_back(static_cast<uint8_t>(tag[i]));
}

// The one playback of the library: the output, the header and the bytes it plays.
struct Playback {
  std::mutex lock;
  ce::HWAVEOUT out = nullptr;
  ce::WAVEHDR header{};
  std::vector<uint8_t> bytes;

  // Reset stops the output and returns the queued buffer, which has to happen before the header is
  // unprepared and the device closed.
  void Close() {
    if (!out) return;
    ce::waveOutReset(out);
    ce::waveOutUnprepareHeader(out, &header, sizeof header);
    ce::waveOutClose(out);
    out = nullptr;
  }
  ~Playback() { Close(); }
};

Playback& ThePlayback() {
  static Playback playback;
  return playback;
}

}  // namespace

std::vector<uint8_t> ConnectedWaveResource() {
  // Two rising bell tones, 22050 Hz, 16-bit mono.
  constexpr uint32_t kRate = 22050;
  constexpr double kPi = 3.14159265358979323846;
  std::vector<int16_t> samples;
  const double tones[2][2] = {{880.0, 0.0}, {1318.5, 0.12}};
  // 22050 * 45 / 100 = 9922 samples, 0.45 s. The second tone starts 0.12 s in and both decay as
  // e^-9t, so the sum stays within ±18000, inside the int16 range.
  size_t count = kRate * 45 / 100;
  samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    double t = static_cast<double>(i) / kRate, v = 0;
    for (const auto& tone : tones)
      if (t >= tone[1]) v += std::sin(2 * kPi * tone[0] * (t - tone[1])) * std::exp(-(t - tone[1]) * 9.0);
    samples[i] = static_cast<int16_t>(std::lround(v * 9000.0));
  }
  std::vector<uint8_t> out;
  out.reserve(44 + samples.size() * 2);
  uint32_t data_size = static_cast<uint32_t>(samples.size() * 2);
  PutTag(&out, "RIFF");
  // The "RIFF" size counts everything after itself: "WAVE", the 8+16-byte "fmt " chunk and the
  // 8-byte data header, here 36 + 19844 = 19880.
  Put32(&out, 4 + 8 + 16 + 8 + data_size);
  PutTag(&out, "WAVE");
  PutTag(&out, "fmt ");
  Put32(&out, 16);
  Put16(&out, 1);
  Put16(&out, 1);
  Put32(&out, kRate);
  Put32(&out, kRate * 2);
  Put16(&out, 2);
  Put16(&out, 16);
  PutTag(&out, "data");
  Put32(&out, data_size);
  for (int16_t s : samples) Put16(&out, static_cast<uint16_t>(s));
  return out;
}

bool ReadWaveChunks(const uint8_t* bytes, size_t size, ce::WAVEFORMATEX* format, const uint8_t** data,
                    uint32_t* data_size) {
  if (!bytes || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
  bool have_format = false, have_data = false;
  size_t at = 12;
  // Each pass moves past one chunk of at least 8 bytes, so the loop ends.
  while (at + 8 <= size && !(have_format && have_data)) {
    uint32_t length = Le32(bytes + at + 4);
    const uint8_t* body = bytes + at + 8;
    if (length > size - at - 8) return false;
    if (std::memcmp(bytes + at, "fmt ", 4) == 0 && length >= 16) {
      *format = ce::WAVEFORMATEX{
          Le16(body), Le16(body + 2), Le32(body + 4), Le32(body + 8), Le16(body + 12), Le16(body + 14), 0};
      have_format = true;
    } else if (std::memcmp(bytes + at, "data", 4) == 0) {
      *data = body;
      *data_size = length;
      have_data = true;
    }
    // Odd-length chunks carry one pad byte; a step past the end simply ends the loop.
    at += 8 + static_cast<size_t>(length) + (length & 1);
  }
  return have_format && have_data;
}

bool PlayWave(const std::vector<uint8_t>& wave) {
  Playback& p = ThePlayback();
  std::lock_guard<std::mutex> guard(p.lock);
  p.Close();
  ce::WAVEFORMATEX format{};
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  if (!ReadWaveChunks(wave.data(), wave.size(), &format, &data, &size)) return false;
  // Copied because the output reads the buffer after this returns, and the caller's vector may be
  // gone by then.
  p.bytes.assign(data, data + size);
  if (ce::waveOutOpen(&p.out, ce::WAVE_MAPPER, &format, 0, 0, ce::CALLBACK_NULL) != ce::MMSYSERR_NOERROR) {
    p.out = nullptr;
    return false;
  }
  p.header = ce::WAVEHDR{};
  p.header.lpData = reinterpret_cast<char*>(p.bytes.data());
  p.header.dwBufferLength = size;
  if (ce::waveOutPrepareHeader(p.out, &p.header, sizeof p.header) != ce::MMSYSERR_NOERROR ||
      ce::waveOutWrite(p.out, &p.header, sizeof p.header) != ce::MMSYSERR_NOERROR) {
    p.Close();
    return false;
  }
  return true;
}

void CloseWave() {
  Playback& p = ThePlayback();
  std::lock_guard<std::mutex> guard(p.lock);
  p.Close();
}

}  // namespace lodestep
