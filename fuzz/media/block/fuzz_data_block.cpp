// Looks members up in an arbitrary block and reads every byte each found
// member may use, as a picture or sound reader would.

#include <cstddef>
#include <cstdint>

#include "game/media/block/data_block.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const char* const kNames[] = {"tick_8.wav", "start.wav", "ball.lle", "a", ""};
  volatile uint8_t sink = 0;
  for (const char* name : kNames) {
    size_t member = 0;
    const uint8_t* p = FindInBlockSized(data, size, name, &member);
    for (size_t i = 0; p && i < member; ++i) sink = sink + p[i];
  }
  unsigned count = BlockEntryCount(data, size);
  if (count <= 255 && 12 + 8 * static_cast<size_t>(count) <= size) {
    for (unsigned i = 0; i < count; ++i) {
      size_t off = BlockMemberOffset(data, BlockEntryAt(data, i));
      if (off < size) sink = sink + data[off];
    }
  }
  return 0;
}
