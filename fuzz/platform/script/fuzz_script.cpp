// The headless input script reader on arbitrary text: it either reads
// events with times in order and coordinates on the screen, or names a line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>
#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ce::headless::ScriptEvent> events;
  std::string error;
  if (ce::headless::ParseScript(text, &events, &error)) {
    for (size_t i = 0; i < events.size(); ++i) {
      const auto& e = events[i];
      if (i && events[i - 1].at > e.at) std::abort();
      if (e.x < 0 || e.x >= 240 || e.y < 0 || e.y >= 320) std::abort();
    }
  } else if (error.rfind("script line ", 0) != 0) {
    std::abort();
  }
  return 0;
}
