/*
 * Reads a RIFF "WAVE" sound held in memory. WalkRiff finds the "fmt " and "data" chunks within
 * whichever is smaller: the caller's byte limit or the length stated in the RIFF header.
 * ReadWaveFormat then decodes the format fields from the "fmt " chunk it found. Multi-byte fields
 * are read little-endian, one byte at a time.
 */
#include "game/media/sound/riff.h"

#include <cstring>

namespace {

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool WalkRiff(const uint8_t* sound, size_t avail, WaveChunks* out) {
  *out = WaveChunks{};
  if (!sound || avail < 12 || std::memcmp(sound, "RIFF", 4) != 0 || std::memcmp(sound + 8, "WAVE", 4) != 0)
    return false;
  // The RIFF length bounds the sound too: nothing past it belongs to it.
  uint64_t stated = 8 + static_cast<uint64_t>(U32(sound + 4));
  // Example: a RIFF length of 36 gives a stated size of 44. With avail set to SIZE_MAX the walk
  // ends at 44; with avail set to 40 it ends at 40.
  size_t end = stated < avail ? static_cast<size_t>(stated) : avail;
  if (end < 12) return false;
  out->riff = sound;
  size_t at = 12;
  while (end - at >= 8) {
    const uint8_t* chunk = sound + at;
    uint32_t len = U32(chunk + 4);
    // The chunk length is checked against the bytes that remain after its 8-byte header.
    // Subtracting instead of adding means a huge length cannot wrap the sum.
    if (len > end - at - 8) return false;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      out->format = chunk + 8;
      out->formatBytes = len;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      out->data = chunk + 8;
      out->dataBytes = len;
      // The walk ends at the first "data" chunk. A "fmt " chunk placed after it is never seen, and
      // ReadWaveFormat then fails.
      return true;
    }
    at += 8 + static_cast<size_t>(len);
    if (at > end) return false;
  }
  return false;
}

bool ReadWaveFormat(const WaveChunks& chunks, WaveFormat* out) {
  if (!chunks.format || chunks.formatBytes < 16) return false;
  const uint8_t* f = chunks.format;
  *out = {U16(f), U16(f + 2), U32(f + 4), U32(f + 8), U16(f + 12), U16(f + 14)};
  return true;
}
