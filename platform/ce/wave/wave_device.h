// Inside the wave output: the queue of headers shared by both devices, and
// the seam through which a device (SDL or headless) is driven.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/ce/wave/wave_out.h"

namespace ce::wave {

// The headers written and not yet finished, and the play position.
class HeaderQueue {
 public:
  // Copies up to `bytes` bytes of queued sound into `out` and returns how
  // many; headers that finish are marked done and leave the queue.
  uint32_t Pull(uint8_t* out, uint32_t bytes);
  void Push(WAVEHDR* h);
  void Clear();
  bool Empty() const { return queue_.empty(); }
  bool Holds(const WAVEHDR* h) const;
  uint64_t position = 0;  // bytes played

 private:
  std::deque<WAVEHDR*> queue_;
  uint32_t offset_ = 0;  // bytes of the front header already played
  DWORD loopsLeft_ = 0;  // further passes of the front looping header
};

// One opened device. `lock` guards the queue against the device's own
// playing thread (SDL) or clock-driven catching up (headless).
class Device {
 public:
  virtual ~Device() = default;
  // Brings playing up to the present (headless); nothing for SDL, which is
  // driven by its own thread.
  virtual void CatchUp() {}
  // Called with `lock` held after reset and before close.
  virtual void Stopping() {}

  WAVEFORMATEX format{};
  HeaderQueue queue;
  std::mutex lock;
};

// Each returns null when the device cannot be opened.
Device* OpenSdlDevice(const WAVEFORMATEX& format);
Device* OpenHeadlessDevice(const WAVEFORMATEX& format);

}  // namespace ce::wave
