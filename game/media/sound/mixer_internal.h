// Shared between the parts of the mixer.
#pragma once

#include "game/media/sound/sound_mixer.h"

SoundMixer& MixerState();
// The play position in bytes since the device opened, counting the ring's
// wraps; 0 with the device closed. Takes the device lock.
uint64_t CurrentPosition(SoundMixer& m);
// Mixes one block from absolute position `from` into the ring (mix lock held).
void MixBlock(SoundMixer& m, uint64_t from);
// StopAllSounds with the mix lock held.
void StopAllLocked(SoundMixer& m);
// The worker thread's body.
void MixerWorker();
