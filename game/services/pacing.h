// Frame pacing: animated screens present at most once every 32 ms by
// busy-waiting on the millisecond tick count.
#pragma once

#include <cstdint>

inline constexpr uint32_t kFrameMs = 32;

// Spins until 32 ms have passed since Display.lastPresentTick (at once when they
// already have). Safe across the tick count's wrap-around.
void WaitFramePace();

// The animated screens' present: wait for the pace, present the back
// buffer, then note the tick count.
int PresentPaced();
