// Reading the headless device's recording and the program's WAVE resources.
#include "tests/screens/golf/recorded_sound.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "game/media/sound/riff.h"
#include "game/media/sound/sound_mixer.h"
#include "platform/ce/resource.h"

// Takes a canonical 44-byte WAVE header as given: the rate is the little-endian word at bytes
// 24–27, and samples are little-endian 16-bit pairs from byte 44. A trailing odd byte is dropped.
// A file shorter than 44 bytes, or none at all, gives no samples and a rate of 0.
std::vector<int16_t> RecordedSamples(const std::filesystem::path& wav, uint32_t* rate) {
  std::ifstream in(wav, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<int16_t> samples;
  *rate = 0;
  if (bytes.size() < 44) return samples;
  *rate = bytes[24] | bytes[25] << 8 | bytes[26] << 16 | static_cast<uint32_t>(bytes[27]) << 24;
  for (size_t i = 44; i + 1 < bytes.size(); i += 2) samples.push_back(static_cast<int16_t>(bytes[i] | bytes[i + 1] << 8));
  return samples;
}

std::vector<int16_t> ResourceAsRecorded(unsigned id, uint32_t rate) {
  RegisterProgramSounds();
  ce::HRSRC r = ce::FindResourceW(nullptr, ce::MAKEINTRESOURCEW(id), u"WAVE");
  const auto* bytes = r ? static_cast<const uint8_t*>(ce::LockResource(ce::LoadResource(nullptr, r))) : nullptr;
  WaveChunks chunks{};
  WaveFormat f{};
  std::vector<int16_t> samples;
  if (!bytes || !WalkRiff(bytes, ce::SizeofResource(nullptr, r), &chunks) || !ReadWaveFormat(chunks, &f) || f.rate == 0)
    return samples;
  // Resamples by index: for example, 1000 data bytes at 11025 Hz recorded at 22050 Hz give 2000
  // samples, each source byte used twice. Unsigned 8-bit 128 becomes 0, and 255 becomes 32512.
  const uint64_t count = uint64_t{chunks.dataBytes} * rate / f.rate;
  for (uint64_t j = 0; j < count; ++j) samples.push_back(static_cast<int16_t>((chunks.data[j * f.rate / rate] - 128) * 256));
  return samples;
}

bool Holds(const std::vector<int16_t>& whole, const std::vector<int16_t>& part) {
  // An empty `part` matches at the start of any non-empty `whole`.
  return std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end();
}
