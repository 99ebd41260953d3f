// teeltool replay --capture: the recorded round played again by the game
// itself, headless, on the device the replay lies in, every frame it draws
// written as a PNG (as `cedev run --capture` writes them).
#pragma once

#include <string>

namespace teeltool {

// Plays the replay at `replayPath` (a file in a device's fs/ folder, as the
// game keeps lastround.rpl and the kept replays) and writes its frames to
// `dir`/frame-NNNNN.png. Returns the exit code (1 with a message on failure).
int CaptureReplay(const std::string& replayPath, const std::string& dir);

}  // namespace teeltool
