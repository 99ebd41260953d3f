// SoundMixer: the game's own mixing of short effects and the looping title
// tune into one wave output. Sounds are RIFF "WAVE" members of the sound
// block, played in place. One block of audio is mixed ahead of the play
// position into a ring that the device plays in a loop; a worker thread
// mixes the next block as playback reaches the last one and closes the
// device when every sound has ended.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>

#include "game/media/sound/riff.h"
#include "platform/ce/types.h"
#include "platform/ce/wave/wave_out.h"

enum SoundChannelFlags : uint32_t {
  kChannelActive = 1,
  kChannelLooping = 2,
  kChannelProtected = 4,  // not taken over by another sound
};

struct SoundChannel {
  uint32_t flags;
  const uint8_t* sound;
  WaveChunks chunks;    // RIFF start, "fmt " and "data" contents
  uint64_t start, end;  // absolute byte positions; end = start + data bytes
};

struct SoundMixer {
  SoundChannel* channels;
  uint8_t** scratch;  // one block per channel
  int channelCount;
  uint8_t* ring;
  uint64_t mixedFrom;  // absolute position of the last mixed block
  uint32_t ringWrite;  // ring offset of that block
  uint32_t ringNext;   // ring offset just after it
  uint32_t wraps;
  ce::WAVEFORMATEX format;
  ce::WAVEHDR header;
  ce::HWAVEOUT device;  // null when closed
  uint32_t rate, bits;
  uint8_t silence;
  uint32_t blockMs, blockBytes;
  uint32_t ringMs, ringBytes;
  uint32_t startOffset;
  std::atomic<bool> running;
  std::mutex* mixLock;
  std::mutex* deviceLock;
  std::thread* worker;
  uint32_t pollMs;
  bool initialized;
  uint64_t lastPosition;
};

// The one mixer of the program (read-only view, for tests and tools).
const SoundMixer& Mixer();

// 1 on success; 0 for block ms < 1000, block ms x 2 > ring ms, no channels,
// bits other than 8 or 16, rates other than 8000, 11025, 22050 or 44100, or
// a memory shortage. Stops a running mixer first.
int StartSound(ce::HINSTANCE instance, ce::HWND window, int bits, int rate, int blockMs, int ringMs, int channelCount);
// Ends the worker and frees everything.
void StopSoundSystem();

// Plays `sound` (RIFF data in a block) on `channel` (0..count-1, or negative
// for any free one, else the oldest that may be taken). 1 when started; 0
// when sound is off, the mixer is not running, the sound is null or damaged,
// its format differs from the output, or no channel may be taken.
int PlaySound(const uint8_t* sound, int channel, bool protect, bool loop);
// The same for a sound known to hold at most `soundBytes` bytes (from
// FindInBlockSized): its chunks are never read past that.
int PlaySoundSized(const uint8_t* sound, size_t soundBytes, int channel, bool protect, bool loop);

// Silences one channel; out-of-range numbers and a stopped mixer are ignored.
// Screen switches silence channels 0-2 with it.
void StopChannel(int channel);
// Closes the device, clears every channel and fills the ring with silence.
void StopAllSounds();

// The user's sound option: while off, PlaySound starts nothing.
void SetSoundOption(bool on);
bool SoundOption();

// The one-shot player: plays program resource `id` of type "WAVE" with its
// own format, stopping what it played before. Numbers that are not among
// the program's sounds play nothing, and nothing plays while sound is off.
void PlayResourceWave(unsigned id);
// Stops the one-shot player's sound (at program exit).
void StopResourceWave();
// Registers the program's three WAVE resources (122 perfect swing, 168 the
// second bird, 169 the cheer): 8 kHz, 8-bit mono. Done once; PlayResourceWave
// calls it too.
void RegisterProgramSounds();
