// Records a round as it is played: the round at its start, then every
// hole's seed, every frame's tick and every input with the frame it came
// in. The golf screen writes the recording at each hole's end.
#pragma once

#include "game/golf/round/round_state.h"
#include "game/records/replay/replay_file.h"

struct ReplayRecorder {
  ReplayFile file;
  ReplayAdjust settings;  // the golfer's settings after the round's last call
  bool ticking;           // a tick was seen (lastTick holds it)
  uint32_t lastTick;
};

// Starts the round as `start` says (BeginRound, BeginHole of the saved
// hole, or ResumeHole) with the recorder watching it. The header (course,
// date, players) comes from the current course and the round.
bool StartRecordedRound(ReplayRecorder* rec, RoundState* r, ReplayStart start);
// The round was saved (a replay shows the banner).
void RecordGameSaved(ReplayRecorder* rec, const RoundState& r);
// The players' totals as they stand, for the list of replays.
void UpdateReplayTotals(ReplayRecorder* rec, const RoundState& r);
// Starts the round of a recording or a set-up the same way.
bool StartRoundAs(RoundState* r, ReplayStart start);
