// Walking the chunks of a RIFF "WAVE" sound held in memory, as the mixer and
// the one-shot player do, without reading past the sound's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

struct WaveChunks {
  const uint8_t* riff;    // start of the RIFF header
  const uint8_t* format;  // contents of "fmt ", or null
  uint32_t formatBytes;
  const uint8_t* data;  // contents of "data"
  uint32_t dataBytes;
};

// The PCM format fields of a "fmt " chunk.
struct WaveFormat {
  uint16_t tag, channels;
  uint32_t rate, bytesPerSecond;
  uint16_t blockAlign, bits;
};

// Walks the chunks from offset 12, noting "fmt " and stopping at "data"; odd
// chunk lengths are not padded. `avail` is the most bytes the sound may use
// (SIZE_MAX when unknown: the RIFF header's own length then bounds it).
// False when the header is not "RIFF"/"WAVE", there is no "data" chunk, or a
// chunk's length passes the end.
bool WalkRiff(const uint8_t* sound, size_t avail, WaveChunks* out);

// Reads the format chunk; false when there is none or it is too short.
bool ReadWaveFormat(const WaveChunks& chunks, WaveFormat* out);
