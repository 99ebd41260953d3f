// Walks arbitrary bytes as a RIFF "WAVE" sound and reads every byte of the
// chunks it reports, as the mixer would.

#include <cstdint>
#include <vector>

#include "game/media/sound/riff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);  // exactly the sound's bytes
  WaveChunks c;
  if (!WalkRiff(bytes.data(), bytes.size(), &c)) return 0;
  volatile uint8_t sink = 0;
  for (uint32_t i = 0; i < c.dataBytes; ++i) sink = sink + c.data[i];
  for (uint32_t i = 0; c.format && i < c.formatBytes; ++i) sink = sink + c.format[i];
  WaveFormat f;
  ReadWaveFormat(c, &f);
  return 0;
}
