#include "game/services/pacing.h"

#include "game/services/display.h"
#include "platform/ce/clock.h"

namespace {
// A sleep may end early (a signal, a coarse timer); the clock is looked at
// again after each. A few tries always reach a 32 ms deadline; the cap keeps
// a clock that stands still from holding the frame for ever.
constexpr int kMaxPaceSleeps = 8;
}  // namespace

void WaitFramePace() {
  for (int i = 0; i < kMaxPaceSleeps; ++i) {
    // Measured as elapsed time so that the tick count wrapping round after
    // 49.7 days cannot make the wait endless.
    const uint32_t elapsed = static_cast<uint32_t>(ce::GetTickCount() - Display.lastPresentTick);
    if (elapsed >= kFrameMs) return;
    ce::Sleep(kFrameMs - elapsed);
  }
}

int PresentPaced() {
  WaitFramePace();
  int result = PresentBackBuffer();
  Display.lastPresentTick = ce::GetTickCount();
  return result;
}
