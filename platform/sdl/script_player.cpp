/*
 * Hands out scripted events in time order. Next consumes each event whose time since Start has
 * passed and writes a PNG of the picture for shot events, until one event becomes a host event;
 * MsToNext tells the backend's wait when to wake.
 */
#include "platform/sdl/script_player.h"

#include <cstdio>

#include "platform/headless/png_file.h"
#include "platform/sdl/window_fit.h"

namespace ce::sdl {

bool ScriptPlayer::Load(const std::string& text, std::string* error) {
  events_.clear();
  next_ = 0;
  return text.empty() || headless::ParseScript(text, &events_, error);
}

bool ScriptPlayer::Next(uint32_t now, const uint16_t* picture, host::Event* out) {
  while (next_ < events_.size() && events_[next_].at <= now - start_) {
    const headless::ScriptEvent& e = events_[next_++];
    if (headless::ToHostEvent(e, out)) return true;
    // Message boxes in a window are answered on screen.
    if (e.action == headless::Action::Shot && !headless::WritePng(e.text, picture, kScreenW, kScreenH))
      std::fprintf(stderr, "teeline platform: cannot write %s\n", e.text.c_str());
  }
  return false;
}

uint32_t ScriptPlayer::MsToNext(uint32_t now) const {
  if (next_ >= events_.size()) return host::kWaitForever;
  const uint32_t at = events_[next_].at, elapsed = now - start_;
  // Gives 0 once the next event is overdue, so the wait does not block.
  return at > elapsed ? at - elapsed : 0;
}

}  // namespace ce::sdl
