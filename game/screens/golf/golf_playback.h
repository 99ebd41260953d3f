// The golf screen watching a replay: the recorded round played again with
// its cameras, sounds and banners; a tap skips to the next shot, the cross
// at the top right goes back to the list. Nothing of a watched round goes
// to the records, the statistics or the score database.
#pragma once

#include <cstdint>
#include <string>

#include "game/records/replay/replay_file.h"

// The replay the golf screen plays when it is next entered.
void WatchReplay(const ReplayFile& file);
// True while the golf screen plays a replay.
bool WatchingReplay();

// Golf screen entry: the recorded round put back (false when there is no
// replay to watch; then the screen plays a round of its own).
bool StartWatching();
// One frame of the replay; stays on the last frame once it is over.
void StepWatching();
// A stylus press or lift while watching.
void WatchingInput(int x, int y, bool down);
// The cross, and the banner once the round has been played out.
void DrawWatching(uint16_t* dest);
// Golf screen exit.
void StopWatching();
