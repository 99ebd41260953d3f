// The SDL wave device: SDL's audio thread pulls the queued sound as it
// plays; silence fills the gaps.

#include <SDL.h>

#include <cstring>

#include "platform/ce/wave/wave_device.h"

namespace ce::wave {
namespace {

class SdlDevice : public Device {
 public:
  ~SdlDevice() override {
    if (id_) SDL_CloseAudioDevice(id_);
    if (inited_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(const WAVEFORMATEX& f) {
    format = f;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    inited_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = static_cast<int>(f.nSamplesPerSec);
    want.format = f.wBitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    want.channels = static_cast<Uint8>(f.nChannels);
    want.samples = 512;
    want.callback = &SdlDevice::Callback;
    want.userdata = this;
    // No changes allowed: SDL converts to what the hardware plays.
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!id_) return false;
    silence_ = have.silence;
    SDL_PauseAudioDevice(id_, 0);
    return true;
  }

 private:
  static void Callback(void* self, Uint8* stream, int len) {
    auto* d = static_cast<SdlDevice*>(self);
    std::lock_guard<std::mutex> g(d->lock);
    uint32_t got = d->queue.Pull(stream, static_cast<uint32_t>(len));
    std::memset(stream + got, d->silence_, static_cast<size_t>(len) - got);
  }

  SDL_AudioDeviceID id_ = 0;
  bool inited_ = false;
  Uint8 silence_ = 0;
};

}  // namespace

Device* OpenSdlDevice(const WAVEFORMATEX& format) {
  auto* d = new SdlDevice;
  if (!d->Open(format)) {
    delete d;
    return nullptr;
  }
  return d;
}

}  // namespace ce::wave
