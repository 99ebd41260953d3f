// The GETINFO answer reader on arbitrary server bytes.
#include <cstdint>
#include <cstdlib>

#include "scorelib/sync/server_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<tallyo::ServerEntry> list;
  if (tallyo::ParseInfoAnswer(data, size, &list)) {
    // Each accepted entry must account for at least 16 input bytes.
    if (list.size() * 16 > size) std::abort();
    // Accepted ids must be non-decreasing.
    for (size_t i = 1; i < list.size(); ++i)
      if (list[i - 1].id > list[i].id) std::abort();
  }
  return 0;
}
