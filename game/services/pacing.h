// Frame pacing: animated screens present at most once every 32 ms. The wait
// sleeps until the frame's deadline rather than watching the clock, so a
// paced screen leaves the processor to others between frames.
#pragma once

#include <cstdint>

inline constexpr uint32_t kFrameMs = 32;

// Sleeps until 32 ms have passed since Display.lastPresentTick (returns at
// once when they already have). Safe across the tick count's wrap-around.
void WaitFramePace();

// The animated screens' present: wait for the pace, present the back
// buffer, then note the tick count.
int PresentPaced();
