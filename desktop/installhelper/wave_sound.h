// The connection sound: wave resource 110 (a short chime made here), its
// "RIFF" chunks read with every length checked, played once on the default
// wave output.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ce/wave/wave_out.h"

namespace lodestep {

std::vector<uint8_t> ConnectedWaveResource();

// Finds "fmt " and "data" in a "RIFF"/"WAVE" file; false when the bytes are
// not one, or a chunk runs past their end.
bool ReadWaveChunks(const uint8_t* bytes, size_t size, ce::WAVEFORMATEX* format, const uint8_t** data,
                    uint32_t* data_size);

// Plays a wave file's bytes once; a sound still playing is stopped first.
bool PlayWave(const std::vector<uint8_t>& wave);
// Stops and closes the output (when the library is unloaded).
void CloseWave();

}  // namespace lodestep
