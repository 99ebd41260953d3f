// Outside bytes the account setup and the installer helper read: the score
// server's answer to the account check, handheld registry values naming
// folders and files, and wave files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desktop/installhelper/handheld_paths.h"
#include "desktop/installhelper/wave_sound.h"
#include "desktop/setup/account_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> answer(data, data + size);
  tallyo_setup::ReadCheckAnswer(true, answer);

  std::u16string value;
  for (size_t i = 0; i + 1 < size; i += 2) value.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
  std::u16string folder, file;
  if (lodestep::CleanableFolder(value, &folder)) {
    // A cleanable folder never is the root and never climbs out of a folder.
    std::u16string tail = folder + u"\\";
    if (folder == u"\\" || tail.find(u"\\..\\") != std::u16string::npos) __builtin_trap();
    lodestep::FileInFolder(value + u"\\x", folder, &file);
  }

  ce::WAVEFORMATEX format{};
  const uint8_t* samples = nullptr;
  uint32_t length = 0;
  if (lodestep::ReadWaveChunks(data, size, &format, &samples, &length) &&
      (samples < data || samples + length > data + size))
    __builtin_trap();
  return 0;
}
