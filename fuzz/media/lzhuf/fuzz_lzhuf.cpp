// Unpacks arbitrary bytes as LZHUF data; the length word is capped so a
// damaged one cannot ask for more output than the fuzzer allows.

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/media/lzhuf/lzhuf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  std::vector<uint8_t> in(data, data + size);
  in[2] = 0;
  in[3] = 0;  // at most 64 KB out
  uint32_t length = 0;
  uint8_t* out = LzhufUnpackMemory(in.data(), in.size(), &length);
  if (out) {
    // Whatever came out packs and unpacks to itself.
    auto packed = LzhufPack(out, length);
    uint32_t again = 0;
    uint8_t* back = LzhufUnpackMemory(packed.data(), packed.size(), &again);
    if (!back || again != length || std::vector<uint8_t>(back, back + again) != std::vector<uint8_t>(out, out + length))
      std::abort();
    std::free(back);
  }
  std::free(out);
  return 0;
}
