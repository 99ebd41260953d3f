// The one-shot player: a WAVE resource of the program played on its own
// device with its own format, beside the mixer.

#include <mutex>

#include "game/media/sound/sound_mixer.h"
#include "platform/ce/resource.h"

namespace {

// g_lock guards g_device and g_header between PlayResourceWave and StopResourceWave. The header
// lives at file scope because the device uses it for as long as the sound plays, which is after
// PlayResourceWave returns.
std::mutex g_lock;
ce::HWAVEOUT g_device = nullptr;
ce::WAVEHDR g_header{};

// Stops what the player started before (g_lock held).
void StopLocked() {
  if (!g_device) return;
  ce::waveOutReset(g_device);
  // The reset hands back the queued buffer. If unprepare still reports the buffer as playing, the
  // reset and unprepare are tried once more before the device is closed.
  if (ce::waveOutUnprepareHeader(g_device, &g_header, sizeof g_header) == ce::WAVERR_STILLPLAYING) {
    ce::waveOutReset(g_device);
    ce::waveOutUnprepareHeader(g_device, &g_header, sizeof g_header);
  }
  ce::waveOutClose(g_device);
  g_device = nullptr;
}

}  // namespace

void StopResourceWave() {
  std::lock_guard<std::mutex> g(g_lock);
  StopLocked();
}

void PlayResourceWave(unsigned id) {
  if (!SoundOption()) return;  // the player's sound option covers these too
  RegisterProgramSounds();
  ce::HRSRC r = ce::FindResourceW(nullptr, ce::MAKEINTRESOURCEW(id), u"WAVE");
  ce::HGLOBAL loaded = r ? ce::LoadResource(nullptr, r) : nullptr;
  const auto* bytes = static_cast<const uint8_t*>(loaded ? ce::LockResource(loaded) : nullptr);
  if (!bytes) return;
  WaveChunks chunks;
  WaveFormat f;
  // The sound is parsed before the lock is taken, so a resource that is missing or damaged leaves
  // the current one-shot playing. SizeofResource bounds the chunk walk to the resource's bytes.
  if (!WalkRiff(bytes, ce::SizeofResource(nullptr, r), &chunks) || !ReadWaveFormat(chunks, &f)) return;

  std::lock_guard<std::mutex> g(g_lock);
  // There is only one device for this player, so a new sound first stops and closes the one before
  // it.
  StopLocked();
  // The output format comes from the resource's own "fmt " chunk, not from the mixer's format. The
  // last field, cbSize, is 0 because there are no extra format bytes.
  ce::WAVEFORMATEX format{f.tag, f.channels, f.rate, f.bytesPerSecond, f.blockAlign, f.bits, 0};
  if (ce::waveOutOpen(&g_device, ce::WAVE_MAPPER, &format, 0, 0, ce::CALLBACK_NULL) != ce::MMSYSERR_NOERROR) {
    g_device = nullptr;
    return;
  }
  g_header = {};
  // The header points straight at the "data" chunk inside the locked resource, so the sound plays
  // from the resource bytes in place.
  g_header.lpData = reinterpret_cast<char*>(const_cast<uint8_t*>(chunks.data));
  g_header.dwBufferLength = chunks.dataBytes;
  if (ce::waveOutPrepareHeader(g_device, &g_header, sizeof g_header) != ce::MMSYSERR_NOERROR ||
      ce::waveOutWrite(g_device, &g_header, sizeof g_header) != ce::MMSYSERR_NOERROR) {
    // If prepare or write fails, the header is unprepared and the device closed, so g_device is
    // null again and the next play or stop finds nothing open.
    ce::waveOutUnprepareHeader(g_device, &g_header, sizeof g_header);
    ce::waveOutClose(g_device);
    g_device = nullptr;
  }
}
