#include "game/services/pacing.h"

#include "game/services/display.h"
#include "platform/ce/clock.h"

uint32_t LastPresentTick = 0;

void WaitFramePace() {
  // Measured as elapsed time so that the tick count wrapping round after
  // 49.7 days cannot make the wait endless.
  while (static_cast<uint32_t>(ce::GetTickCount() - LastPresentTick) < kFrameMs) {
  }
}

int PresentPaced() {
  WaitFramePace();
  int result = PresentBackBuffer();
  LastPresentTick = ce::GetTickCount();
  return result;
}
