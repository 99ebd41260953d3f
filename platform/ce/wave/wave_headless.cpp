// The headless wave device: plays at the rate of the tick count (the
// virtual clock when the program runs headless), catching up whenever the
// program calls it, and records what it played when TEEL_WAV names a file.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/ce/clock.h"
#include "platform/ce/wave/wave_device.h"

namespace ce::wave {
namespace {

// Everything played by headless devices of this process, as 16-bit mono
// samples on one timeline that starts when the first device opens; devices
// of other formats are converted, and sound from devices playing at the same
// time is added together. The WAV file is rewritten whenever a device stops
// and at exit, so it is complete even if the program is killed between
// sounds.
class Recorder {
 public:
  ~Recorder() { Flush(); }

  // `samples` (in `format`) started playing at tick `tick`.
  void Add(const WAVEFORMATEX& format, DWORD tick, const uint8_t* bytes, uint32_t count) {
    std::lock_guard<std::mutex> g(lock_);
    if (path_.empty() || count == 0) return;
    if (rate_ == 0) {
      rate_ = format.nSamplesPerSec;
      startTick_ = tick;
    }
    const uint32_t frame = format.nBlockAlign;
    const uint64_t frames = count / frame;
    const uint64_t outStart = static_cast<uint64_t>(static_cast<DWORD>(tick - startTick_)) * rate_ / 1000;
    const uint64_t outCount = frames * rate_ / format.nSamplesPerSec;
    if (outStart + outCount > samples_.size()) samples_.resize(outStart + outCount, 0);
    for (uint64_t j = 0; j < outCount; ++j) {
      const uint8_t* f = bytes + (j * format.nSamplesPerSec / rate_) * frame;
      int sum = 0;
      for (int c = 0; c < format.nChannels; ++c)
        sum += format.wBitsPerSample == 8 ? (f[c] - 128) * 256 : static_cast<int16_t>(f[2 * c] | f[2 * c + 1] << 8);
      int v = samples_[outStart + j] + sum / format.nChannels;
      samples_[outStart + j] = static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
    }
  }

  void Flush() {
    std::lock_guard<std::mutex> g(lock_);
    if (path_.empty() || rate_ == 0) return;
    FILE* f = std::fopen(path_.c_str(), "wb");
    if (!f) return;
    const uint32_t data = static_cast<uint32_t>(samples_.size() * 2);
    uint8_t h[44];
    auto put32 = [&](int at, uint32_t v) {
      for (int k = 0; k < 4; ++k) h[at + k] = static_cast<uint8_t>(v >> (8 * k));
    };
    auto put16 = [&](int at, uint32_t v) { h[at] = v & 0xff, h[at + 1] = (v >> 8) & 0xff; };
    std::memcpy(h, "RIFF", 4), put32(4, 36 + data), std::memcpy(h + 8, "WAVEfmt ", 8);
    put32(16, 16), put16(20, 1), put16(22, 1), put32(24, rate_), put32(28, rate_ * 2), put16(32, 2), put16(34, 16);
    std::memcpy(h + 36, "data", 4), put32(40, data);
    std::fwrite(h, 1, sizeof h, f);
    std::vector<uint8_t> le(samples_.size() * 2);
    for (size_t i = 0; i < samples_.size(); ++i)
      le[2 * i] = static_cast<uint8_t>(samples_[i]), le[2 * i + 1] = static_cast<uint8_t>(samples_[i] >> 8);
    std::fwrite(le.data(), 1, le.size(), f);
    std::fclose(f);
  }

  // TEEL_WAV is read when the first headless device opens.
  void Configure() {
    std::lock_guard<std::mutex> g(lock_);
    if (configured_) return;
    configured_ = true;
    const char* p = std::getenv("TEEL_WAV");
    if (p && *p) path_ = p;
  }

 private:
  std::mutex lock_;
  bool configured_ = false;
  std::string path_;
  uint32_t rate_ = 0;
  DWORD startTick_ = 0;
  std::vector<int16_t> samples_;
};

Recorder& TheRecorder() {
  static Recorder recorder;
  return recorder;
}

class HeadlessDevice : public Device {
 public:
  explicit HeadlessDevice(const WAVEFORMATEX& f) {
    format = f;
    lastTick_ = GetTickCount();
    TheRecorder().Configure();
  }

  void CatchUp() override {
    std::lock_guard<std::mutex> g(lock);
    DWORD now = GetTickCount();
    if (queue.Empty()) {
      // Idle: time passes without playing; a later write starts a new run.
      Restart(now);
      return;
    }
    // Whole frames due for the time since the last call; the remainder of a
    // frame carries over so that the rate holds over many calls.
    uint64_t due = (static_cast<uint64_t>(static_cast<DWORD>(now - lastTick_)) * format.nSamplesPerSec + carry_);
    uint64_t frames = due / 1000;
    carry_ = due % 1000;
    uint64_t bytes = frames * format.nBlockAlign;
    while (bytes > 0) {
      uint32_t n = bytes > sizeof chunk_ ? static_cast<uint32_t>(sizeof chunk_) : static_cast<uint32_t>(bytes);
      n -= n % format.nBlockAlign;
      uint32_t got = queue.Pull(chunk_, n);
      TheRecorder().Add(format, tickOf(played_), chunk_, got);
      played_ += got;
      if (got < n) {
        Restart(now);
        break;
      }
      bytes -= n;
    }
    lastTick_ = now;
  }

  void Stopping() override {
    Restart(GetTickCount());
    TheRecorder().Flush();
  }

 private:
  void Restart(DWORD now) {
    idleFrom_ = lastTick_ = now;
    played_ = 0;
    carry_ = 0;
  }

  // The tick at which the byte `played` bytes into the current run started.
  DWORD tickOf(uint64_t played) const { return idleFrom_ + static_cast<DWORD>(played * 1000 / format.nAvgBytesPerSec); }

  DWORD lastTick_;
  DWORD idleFrom_ = GetTickCount();  // start of the current playing run
  uint64_t played_ = 0;              // bytes played in the current run
  uint64_t carry_ = 0;
  uint8_t chunk_[8192];
};

}  // namespace

Device* OpenHeadlessDevice(const WAVEFORMATEX& format) { return new HeadlessDevice(format); }

}  // namespace ce::wave
