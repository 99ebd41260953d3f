#include "game/services/pacing.h"

#include "game/services/display.h"
#include "platform/ce/clock.h"

void WaitFramePace() {
  // Measured as elapsed time so that the tick count wrapping round after
  // 49.7 days cannot make the wait endless.
  while (static_cast<uint32_t>(ce::GetTickCount() - Display.lastPresentTick) < kFrameMs) {
  }
}

int PresentPaced() {
  WaitFramePace();
  int result = PresentBackBuffer();
  Display.lastPresentTick = ce::GetTickCount();
  return result;
}
