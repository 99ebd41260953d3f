// An input script (the headless backend's format) played on the real clock
// into the window, so that the real window can be driven and measured the
// same way a headless run is.
#pragma once
#include <string>
#include <vector>
#include "platform/ce/window/host.h"
#include "platform/headless/script.h"

namespace ce::sdl {

class ScriptPlayer {
 public:
  // Empty text: no script. False with the reason in `error` on a bad one.
  bool Load(const std::string& text, std::string* error);
  // Script times count from here.
  void Start(uint32_t now) { start_ = now; }
  // The next input event due by `now`; a shot on the way writes `picture`
  // (the last one presented) to its file.
  bool Next(uint32_t now, const uint16_t* picture, host::Event* out);
  // Milliseconds until the next event is due (0xFFFFFFFF when none is).
  uint32_t MsToNext(uint32_t now) const;

 private:
  std::vector<headless::ScriptEvent> events_;
  size_t next_ = 0;
  uint32_t start_ = 0;
};

}  // namespace ce::sdl
