// The waveOut calls over a device chosen at open time.

#include <cstdlib>
#include <cstring>

#include "platform/ce/wave/wave_device.h"

namespace ce {
namespace wave {

// Fills `out` from the front header onward. A request that ends inside a header leaves offset_
// there for the next call. For example, a 1000-byte header pulled 600 at a time gives 600, then
// 400 plus the start of the next header.
uint32_t HeaderQueue::Pull(uint8_t* out, uint32_t bytes) {
  uint32_t done = 0;
  while (done < bytes && !queue_.empty()) {
    WAVEHDR* h = queue_.front();
    uint32_t left = h->dwBufferLength - offset_;
    uint32_t n = left < bytes - done ? left : bytes - done;
    std::memcpy(out + done, h->lpData + offset_, n);
    done += n;
    offset_ += n;
    if (offset_ < h->dwBufferLength) break;
    offset_ = 0;
    // A looping header rewinds to offset 0 while passes remain. With dwLoops 3, loopsLeft_ starts
    // at 2, so the header plays three times in all. Without both loop flags, loopsLeft_ is
    // ignored.
    if ((h->dwFlags & WHDR_BEGINLOOP) && (h->dwFlags & WHDR_ENDLOOP) && loopsLeft_ > 0) {
      --loopsLeft_;
      continue;
    }
    h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
    queue_.pop_front();
    if (!queue_.empty()) {
      WAVEHDR* next = queue_.front();
      // The next header's loop count is loaded only when it reaches the front. Push does the same
      // for a header written to an empty queue.
      loopsLeft_ = next->dwLoops ? next->dwLoops - 1 : 0;
    }
  }
  position += done;
  return done;
}

void HeaderQueue::Push(WAVEHDR* h) {
  h->dwFlags = (h->dwFlags & ~WHDR_DONE) | WHDR_INQUEUE;
  if (queue_.empty()) {
    offset_ = 0;
    loopsLeft_ = h->dwLoops ? h->dwLoops - 1 : 0;
  }
  queue_.push_back(h);
}

// Headers are marked done, not freed. The caller still owns their memory.
void HeaderQueue::Clear() {
  for (WAVEHDR* h : queue_) h->dwFlags = (h->dwFlags & ~WHDR_INQUEUE) | WHDR_DONE;
  queue_.clear();
  offset_ = 0;
  loopsLeft_ = 0;
  position = 0;
}

bool HeaderQueue::Holds(const WAVEHDR* h) const {
  for (const WAVEHDR* q : queue_)
    if (q == h) return true;
  return false;
}

}  // namespace wave

namespace {

// The handle is the Device pointer itself. There is no table, so a stale or foreign handle cannot
// be detected.
wave::Device* Dev(HWAVEOUT h) { return reinterpret_cast<wave::Device*>(h); }

bool Headless() {
  const char* v = std::getenv("TEEL_HEADLESS");
  return v && std::strcmp(v, "1") == 0;
}

}  // namespace

MMRESULT waveOutOpen(HWAVEOUT* out, UINT deviceId, const WAVEFORMATEX* format, DWORD_PTR, DWORD_PTR, DWORD) {
  if (!out || !format) return MMSYSERR_INVALPARAM;
  *out = nullptr;
  if (deviceId != WAVE_MAPPER && deviceId != 0) return MMSYSERR_BADDEVICEID;
  // nBlockAlign must equal one frame, for example 2 channels × 16 bits / 8 = 4. The rate must lie
  // between 1000 and 192000.
  if (format->wFormatTag != WAVE_FORMAT_PCM || (format->nChannels != 1 && format->nChannels != 2) ||
      (format->wBitsPerSample != 8 && format->wBitsPerSample != 16) || format->nSamplesPerSec < 1000 ||
      format->nSamplesPerSec > 192000 || format->nBlockAlign != format->nChannels * format->wBitsPerSample / 8)
    return WAVERR_BADFORMAT;
  // The headless/SDL choice is made on every open, from the environment at that moment.
  wave::Device* d = Headless() ? wave::OpenHeadlessDevice(*format) : wave::OpenSdlDevice(*format);
  if (!d) return MMSYSERR_NODRIVER;
  *out = reinterpret_cast<HWAVEOUT>(d);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutPrepareHeader(HWAVEOUT device, WAVEHDR* header, UINT) {
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!header || !header->lpData) return MMSYSERR_INVALPARAM;
  // Keeps only the loop flags and clears DONE and INQUEUE, so a reused header starts clean.
  header->dwFlags = (header->dwFlags & (WHDR_BEGINLOOP | WHDR_ENDLOOP)) | WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutUnprepareHeader(HWAVEOUT device, WAVEHDR* header, UINT) {
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!header) return MMSYSERR_INVALPARAM;
  wave::Device* d = Dev(device);
  // CatchUp is called before taking `lock` because the headless CatchUp locks it itself, and
  // std::mutex cannot be locked twice by one thread.
  d->CatchUp();
  std::lock_guard<std::mutex> g(d->lock);
  if (d->queue.Holds(header)) return WAVERR_STILLPLAYING;
  header->dwFlags &= ~WHDR_PREPARED;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutWrite(HWAVEOUT device, WAVEHDR* header, UINT) {
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!header) return MMSYSERR_INVALPARAM;
  if (!(header->dwFlags & WHDR_PREPARED)) return WAVERR_UNPREPARED;
  wave::Device* d = Dev(device);
  d->CatchUp();
  std::lock_guard<std::mutex> g(d->lock);
  d->queue.Push(header);
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutReset(HWAVEOUT device) {
  if (!device) return MMSYSERR_INVALHANDLE;
  wave::Device* d = Dev(device);
  d->CatchUp();
  std::lock_guard<std::mutex> g(d->lock);
  d->Stopping();
  d->queue.Clear();
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutClose(HWAVEOUT device) {
  if (!device) return MMSYSERR_INVALHANDLE;
  wave::Device* d = Dev(device);
  d->CatchUp();
  {
    std::lock_guard<std::mutex> g(d->lock);
    // Closing with headers still queued fails. The caller must wait for them or reset first.
    if (!d->queue.Empty()) return WAVERR_STILLPLAYING;
    d->Stopping();
  }
  // The device is deleted only after the guard's scope ends, because the mutex being unlocked is a
  // member of the device.
  delete d;
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetPosition(HWAVEOUT device, MMTIME* time, UINT) {
  if (!device) return MMSYSERR_INVALHANDLE;
  if (!time) return MMSYSERR_INVALPARAM;
  wave::Device* d = Dev(device);
  d->CatchUp();
  std::lock_guard<std::mutex> g(d->lock);
  uint64_t bytes = d->queue.position;
  uint32_t align = d->format.nBlockAlign ? d->format.nBlockAlign : 1;
  if (time->wType == TIME_SAMPLES) {
    time->u.sample = static_cast<DWORD>(bytes / align);
  } else if (time->wType == TIME_MS) {
    // For example, 88200 bytes at 44100 bytes per second gives 2000 ms. Any type other than
    // samples or ms is answered in bytes, and wType is rewritten to match.
    time->u.ms = static_cast<DWORD>(bytes * 1000 / (d->format.nAvgBytesPerSec ? d->format.nAvgBytesPerSec : 1));
  } else {
    time->wType = TIME_BYTES;
    time->u.cb = static_cast<DWORD>(bytes);
  }
  return MMSYSERR_NOERROR;
}

MMRESULT waveOutGetErrorTextW(MMRESULT error, LPWSTR text, UINT chars) {
  if (!text || chars == 0) return MMSYSERR_INVALPARAM;
  const char* msg = error == MMSYSERR_NOERROR      ? "No error."
                    : error == MMSYSERR_NODRIVER   ? "No sound output is available."
                    : error == WAVERR_BADFORMAT    ? "The sound format is not supported."
                    : error == WAVERR_STILLPLAYING ? "The sound is still playing."
                    : error == WAVERR_UNPREPARED   ? "The sound header is not prepared."
                                                   : "The sound output failed.";
  UINT i = 0;
  // Copies at most chars - 1 ASCII characters and always terminates. With chars 1 the result is an
  // empty string.
  for (; msg[i] && i + 1 < chars; ++i) text[i] = static_cast<char16_t>(msg[i]);
  text[i] = 0;
  return MMSYSERR_NOERROR;
}

}  // namespace ce
