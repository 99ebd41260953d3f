// Start-up, shutdown, playing and stopping on the mixer; the block mixing
// and the worker are in mixer_mix.cpp.

#include <cstdlib>
#include <cstring>

#include "game/media/sound/mixer_internal.h"

namespace {

// The program has a single mixer record. The sound option is atomic because PlaySoundSized and
// PlayResourceWave read it without taking a lock.
SoundMixer g_mixer{};
std::atomic<bool> g_soundOn{true};

bool RateSupported(int rate) { return rate == 8000 || rate == 11025 || rate == 22050 || rate == 44100; }

// Output is mono, so bytes = rate × bytes per sample × ms / 1000. Example: 22050 Hz, 16-bit, 1000
// ms gives 22050 × 2 × 1000 / 1000 = 44100 bytes. The 64-bit product keeps rate × ms from
// overflowing.
uint32_t BytesFor(const SoundMixer& m, uint32_t ms) {
  return static_cast<uint32_t>(static_cast<uint64_t>(m.rate) * (m.bits / 8) * ms / 1000);
}

// Each scratch block is freed before the array that holds them. The pointers are nulled
// afterwards, so a second call frees nothing twice.
void FreeBuffers(SoundMixer& m) {
  if (m.scratch)
    for (int i = 0; i < m.channelCount; ++i) std::free(m.scratch[i]);
  std::free(m.scratch);
  std::free(m.channels);
  std::free(m.ring);
  m.scratch = nullptr;
  m.channels = nullptr;
  m.ring = nullptr;
}

// Clears every field of the record.
void ClearMixer(SoundMixer& m) {
  m.channels = nullptr;
  m.scratch = nullptr;
  m.channelCount = 0;
  m.ring = nullptr;
  m.mixedFrom = 0;
  m.ringWrite = m.ringNext = 0;
  m.wraps = 0;
  m.format = {};
  m.header = {};
  m.device = nullptr;
  m.rate = m.bits = 0;
  m.silence = 0;
  m.blockMs = m.blockBytes = m.ringMs = m.ringBytes = 0;
  m.startOffset = 0;
  m.running = false;
  m.mixLock = m.deviceLock = nullptr;
  m.worker = nullptr;
  m.pollMs = 0;
  m.initialized = false;
  m.lastPosition = 0;
}

// Picks the channel for a new sound (mix lock held): the one asked for, the
// first inactive one, or the oldest that may be taken (on equal starts the
// higher-numbered). -1 when none may be taken.
int ChooseChannel(SoundMixer& m, int channel, bool protect) {
  // An explicit channel number is returned even if that channel is active or protected, so the
  // caller's choice overrides protection.
  if (channel >= 0) return channel < m.channelCount ? channel : -1;
  for (int i = 0; i < m.channelCount; ++i)
    if (!(m.channels[i].flags & kChannelActive)) return i;
  int best = -1;
  for (int i = 0; i < m.channelCount; ++i) {
    // When the new sound is itself protected, protected channels can be taken as well.
    if (!protect && (m.channels[i].flags & kChannelProtected)) continue;
    // Example: starts of 500, 300 and 300 give channel 2, because the `<=` comparison lets the
    // later index win a tie.
    if (best < 0 || m.channels[i].start <= m.channels[best].start) best = i;
  }
  return best;
}

// Opens the device and starts the ring playing (device lock held). On
// failure the device stays closed.
void OpenDevice(SoundMixer& m) {
  if (ce::waveOutOpen(&m.device, ce::WAVE_MAPPER, &m.format, 0, 0, ce::CALLBACK_NULL) != ce::MMSYSERR_NOERROR) {
    m.device = nullptr;
    return;
  }
  m.header = {};
  m.header.lpData = reinterpret_cast<char*>(m.ring);
  m.header.dwBufferLength = m.ringBytes;
  m.header.dwFlags = ce::WHDR_BEGINLOOP | ce::WHDR_ENDLOOP;
  // With both loop flags set, this single header covers the whole ring and the device replays it
  // 86400 times.
  m.header.dwLoops = 86400;
  if (ce::waveOutPrepareHeader(m.device, &m.header, sizeof m.header) != ce::MMSYSERR_NOERROR) {
    ce::waveOutClose(m.device);
    m.device = nullptr;
    return;
  }
  if (ce::waveOutWrite(m.device, &m.header, sizeof m.header) != ce::MMSYSERR_NOERROR) {
    ce::waveOutUnprepareHeader(m.device, &m.header, sizeof m.header);
    ce::waveOutClose(m.device);
    m.device = nullptr;
  }
}

}  // namespace

SoundMixer& MixerState() { return g_mixer; }
const SoundMixer& Mixer() { return g_mixer; }

void SetSoundOption(bool on) { g_soundOn = on; }
bool SoundOption() { return g_soundOn; }

int StartSound(ce::HINSTANCE, ce::HWND, int bits, int rate, int blockMs, int ringMs, int channelCount) {
  SoundMixer& m = g_mixer;
  // Restarting tears down a running mixer before the record is cleared. Without that, its worker
  // and buffers would be lost.
  if (m.initialized) StopSoundSystem();
  ClearMixer(m);
  // The ring must hold at least two blocks. Example: blockMs 1000 with ringMs 1999 is refused.
  if (blockMs < 1000 || blockMs * 2 > ringMs || channelCount <= 0) return 0;
  if ((bits != 8 && bits != 16) || !RateSupported(rate)) return 0;
  m.rate = static_cast<uint32_t>(rate);
  m.bits = static_cast<uint32_t>(bits);
  m.silence = bits == 8 ? 128 : 0;
  m.blockMs = static_cast<uint32_t>(blockMs);
  m.ringMs = static_cast<uint32_t>(ringMs);
  m.blockBytes = BytesFor(m, m.blockMs);
  m.ringBytes = BytesFor(m, m.ringMs);
  // BytesFor with 0 ms evaluates to 0, so a new sound starts at the current play position.
  m.startOffset = BytesFor(m, 0);
  // The worker checks twice per block.
  m.pollMs = m.blockMs / 2;
  m.channelCount = channelCount;

  m.channels = static_cast<SoundChannel*>(std::calloc(static_cast<size_t>(channelCount), sizeof(SoundChannel)));
  m.scratch = static_cast<uint8_t**>(std::calloc(static_cast<size_t>(channelCount), sizeof(uint8_t*)));
  m.ring = static_cast<uint8_t*>(std::malloc(m.ringBytes));
  bool ok = m.channels && m.scratch && m.ring;
  // The loop stops at the first failed allocation. The remaining entries are still null from
  // calloc, so FreeBuffers can free them without harm.
  for (int i = 0; ok && i < channelCount; ++i) {
    m.scratch[i] = static_cast<uint8_t*>(std::malloc(m.blockBytes));
    ok = m.scratch[i] != nullptr;
    if (ok) std::memset(m.scratch[i], m.silence, m.blockBytes);
  }
  if (!ok) {
    FreeBuffers(m);
    m.channelCount = 0;
    return 0;
  }
  std::memset(m.ring, m.silence, m.ringBytes);

  m.format.wFormatTag = ce::WAVE_FORMAT_PCM;
  m.format.nChannels = 1;
  m.format.nSamplesPerSec = m.rate;
  // The byte rate is rate × bits / 8, which is correct only because there is one channel. Example:
  // 8000 Hz at 8 bits gives 8000 bytes per second.
  m.format.nAvgBytesPerSec = m.bits * m.rate / 8;
  m.format.nBlockAlign = static_cast<ce::WORD>(m.bits / 8);
  m.format.wBitsPerSample = static_cast<ce::WORD>(m.bits);
  m.mixLock = new std::mutex;
  m.deviceLock = new std::mutex;
  m.running = true;
  // The worker starts last, after every buffer and lock it uses already exists.
  m.worker = new std::thread(MixerWorker);
  m.initialized = true;
  return 1;
}

void StopSoundSystem() {
  SoundMixer& m = g_mixer;
  if (!m.initialized) return;
  // The worker is joined rather than given a poll period to notice, so that
  // it is never still mixing while the buffers are freed.
  m.running = false;
  m.worker->join();
  delete m.worker;
  m.worker = nullptr;
  {
    std::lock_guard<std::mutex> mix(*m.mixLock);
    // The mix lock is taken before the device lock, the same order PlaySoundSized uses.
    StopAllLocked(m);
  }
  delete m.mixLock;
  delete m.deviceLock;
  FreeBuffers(m);
  // Clearing the record also resets `initialized`, so later stop and play calls return at once.
  ClearMixer(m);
}

int PlaySound(const uint8_t* sound, int channel, bool protect, bool loop) {
  return PlaySoundSized(sound, SIZE_MAX, channel, protect, loop);
}

int PlaySoundSized(const uint8_t* sound, size_t soundBytes, int channel, bool protect, bool loop) {
  SoundMixer& m = g_mixer;
  if (!g_soundOn || !m.initialized || !sound) return 0;
  // The whole start is done under the mix lock, so that the worker never
  // mixes a channel record that is half written.
  std::lock_guard<std::mutex> mix(*m.mixLock);
  int c = ChooseChannel(m, channel, protect);
  if (c < 0) return 0;
  SoundChannel& ch = m.channels[c];
  // The chosen channel is cleared before the sound is parsed. If the new sound is then rejected,
  // the channel stays cleared, so whatever it was playing has already been dropped.
  ch = SoundChannel{};
  ch.flags = (protect ? uint32_t{kChannelProtected} : 0u) | (loop ? uint32_t{kChannelLooping} : 0u);
  ch.sound = sound;
  WaveFormat f;
  // A sound is accepted only as PCM (tag 1), mono, and at exactly the output's bits and rate, with
  // a non-empty "data" chunk.
  if (!WalkRiff(sound, soundBytes, &ch.chunks) || !ReadWaveFormat(ch.chunks, &f) || f.tag != 1 || f.channels != 1 ||
      f.bits != m.bits || f.rate != m.rate || ch.chunks.dataBytes == 0) {
    ch = SoundChannel{};
    return 0;
  }
  {
    std::lock_guard<std::mutex> dev(*m.deviceLock);
    // The device is opened lazily by the first sound that needs it, under its own lock.
    if (!m.device) OpenDevice(m);
  }
  // Example: play position 88200 and 4000 data bytes give start 88200 and end 92200.
  ch.start = CurrentPosition(m) + m.startOffset;
  ch.end = ch.start + ch.chunks.dataBytes;
  ch.flags |= kChannelActive;
  // The channel is marked active before MixBlock is called from its start position, all while the
  // mix lock is still held.
  MixBlock(m, ch.start);
  return 1;
}

void StopChannel(int channel) {
  SoundMixer& m = g_mixer;
  if (!m.initialized || channel < 0 || channel >= m.channelCount) return;
  std::lock_guard<std::mutex> mix(*m.mixLock);
  // Replacing the whole record clears every flag, including protection, so any later sound may
  // take the channel.
  m.channels[channel] = SoundChannel{};
}

void StopAllSounds() {
  SoundMixer& m = g_mixer;
  if (!m.initialized) return;
  std::lock_guard<std::mutex> mix(*m.mixLock);
  StopAllLocked(m);
}

void StopAllLocked(SoundMixer& m) {
  {
    std::lock_guard<std::mutex> dev(*m.deviceLock);
    if (m.device) {
      ce::waveOutReset(m.device);
      // If the header cannot be unprepared the device stays open.
      if (ce::waveOutUnprepareHeader(m.device, &m.header, sizeof m.header) == ce::MMSYSERR_NOERROR) {
        ce::waveOutClose(m.device);
        m.device = nullptr;
      }
    }
    // Position tracking restarts at zero, together with the device reset.
    m.wraps = 0;
    m.lastPosition = 0;
  }
  for (int i = 0; i < m.channelCount; ++i) m.channels[i] = SoundChannel{};
  // The ring is refilled with silence and the mix offsets are zeroed, so mixing resumes from the
  // start of the ring.
  std::memset(m.ring, m.silence, m.ringBytes);
  m.mixedFrom = 0;
  m.ringWrite = m.ringNext = 0;
}
