// The RECEIVE answer reader on arbitrary server bytes; the first byte picks
// the section's item size.
#include <cstdint>
#include <cstdlib>

#include "scorelib/sync/server_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  tallyo::ReceivedItems got;
  uint32_t item_size = data[0] % 64;
  if (tallyo::ParseReceiveAnswer(data + 1, size - 1, item_size, &got)) {
    if (!got.items.empty() && got.item_size != item_size) std::abort();
    if (got.data.size() != got.items.size() * got.item_size) std::abort();
  }
  return 0;
}
