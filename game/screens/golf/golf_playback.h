// The golf screen watching a replay: the recorded round played again with
// its cameras, sounds and banners; a tap skips to the next shot, the cross
// at the top right goes back to the list. Nothing of a watched round goes
// to the records, the statistics or the score database.
#pragma once

#include <cstdint>
#include <string>

#include "game/records/replay/replay_file.h"

// What the golf screen does once a replay is played out.
enum class WatchEnd {
  kStay,  // stays on the last frame, with "Replay over", until the cross
  kQuit,  // ends the game (a replay played for its frames, nobody watching)
};

// The replay the golf screen plays when it is next entered.
void WatchReplay(const ReplayFile& file, WatchEnd end = WatchEnd::kStay);
// True while the golf screen plays a replay.
bool WatchingReplay();

// Golf screen entry: the recorded round put back (false when there is no
// replay to watch; then the screen plays a round of its own).
bool StartWatching();
// One frame of the replay; stays on the last frame once it is over. False
// when the frame is not to be drawn: the screen was left, or (ending with
// kQuit) the round ended in it, which the game never drew either: it went
// to the scoreboard.
bool StepWatching();
// A stylus press or lift while watching.
void WatchingInput(int x, int y, bool down);
// The cross, and the banner once the round has been played out.
void DrawWatching(uint16_t* dest);
// Golf screen exit.
void StopWatching();
