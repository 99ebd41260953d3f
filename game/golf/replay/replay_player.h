// Plays a recording back into a round: the round put as it was when the
// recording began, each hole loaded from its recorded seed, and every
// recorded input given to the round at the frame it came in, with the
// frames' own ticks. The round's trace lines, sounds and cameras come out
// as they did; nothing here draws or writes a record.
#pragma once

#include <string>

#include "game/golf/round/round_state.h"
#include "game/records/replay/replay_file.h"

struct ReplayPlayback {
  ReplayFile file;
  size_t op;          // the next op
  uint32_t stepsDone; // of the current steps op
  size_t seed;        // the next hole's seed
  uint32_t tick;      // the tick of the last frame played
  bool seedsRanOut;   // a hole load found no recorded seed
  bool failed;        // the round did not follow the recording
  std::string why;
};

// What one frame of the playback did.
struct PlaybackFrame {
  bool played;        // a frame was played (false at the end)
  uint32_t tick;      // its tick
  bool settingsSet;   // the golfer's settings changed
  bool gameSaved;     // the round was saved in this frame
  bool shotLaunched;  // a new shot began
};

// Puts the recorded round into r (hooks as given; their hole seed comes from
// the recording) and starts it. False with `why` set when the round-start
// bytes are not a round.
bool StartPlayback(ReplayPlayback* p, const ReplayFile& file, const RoundHooks& hooks, RoundState* r);
// Plays the next frame: the inputs that came before it, then its steps.
PlaybackFrame PlayFrame(ReplayPlayback* p, RoundState* r);
// True once every recorded frame was played (or the playback failed).
bool PlaybackDone(const ReplayPlayback& p);
