// Playing a recording back.
#include "game/golf/replay/replay_player.h"

#include "game/golf/replay/golfer_settings.h"
#include "game/golf/replay/replay_recorder.h"
#include "game/golf/replay/round_start.h"
#include "game/golf/round/round_flow.h"
#include "game/golf/round/round_input.h"

namespace {

// The playback whose seeds the hole loads take; one plays at a time.
ReplayPlayback* Active = nullptr;

uint32_t RecordedSeed(void*) {
  if (Active == nullptr) return 0;
  // A recording written at a hole's end stops as the next hole loads.
  if (Active->seed >= Active->file.seeds.size()) {
    Active->seedsRanOut = true;
    return 0;
  }
  return Active->file.seeds[Active->seed++];
}

void Fail(ReplayPlayback* p, const std::string& why) {
  if (p->failed) return;
  p->failed = true;
  p->why = why;
}

// Runs one recorded input.
void Input(ReplayPlayback* p, const ReplayOp& op, RoundState* r, PlaybackFrame* out) {
  const uint32_t now = p->tick + static_cast<uint32_t>(op.delta);
  switch (op.input) {
    case ReplayInputKind::kSwing:
      RoundSwingInput(r, op.down != 0, now);
      break;
    case ReplayInputKind::kMulligan:
      MulliganAccepted(r);
      break;
    case ReplayInputKind::kRetryHole:
      RetryHole(r);
      break;
    case ReplayInputKind::kSkipHole:
      SkipHole(r);
      break;
    case ReplayInputKind::kPlayOut:
      SetPlayOut(r, op.down != 0);
      break;
    case ReplayInputKind::kGameSaved:
      out->gameSaved = true;
      break;
  }
}

}  // namespace

bool StartPlayback(ReplayPlayback* p, const ReplayFile& file, const RoundHooks& hooks, RoundState* r) {
  *p = ReplayPlayback{};
  p->file = file;
  p->tick = file.firstTick;
  Active = p;
  r->hooks = hooks;
  r->hooks.holeSeed = RecordedSeed;
  r->watch = RoundWatch{};
  if (!DecodeRoundStart(file.roundStart.data(), file.roundStart.size(), r)) {
    Fail(p, "the recorded round is damaged");
    return false;
  }
  StartRoundAs(r, file.start);
  return !p->failed;
}

bool PlaybackDone(const ReplayPlayback& p) { return p.failed || p.op >= p.file.ops.size(); }

PlaybackFrame PlayFrame(ReplayPlayback* p, RoundState* r) {
  PlaybackFrame out{};
  Active = p;
  const std::vector<ReplayOp>& ops = p->file.ops;
  // A ball in flight before the frame and launched after it: a new shot.
  const bool wasFlight = r->game.shot == ShotState::Flight && r->launched;
  // Every op is at least one step of the loop; the ops are finite.
  while (!p->failed && p->op < ops.size()) {
    const ReplayOp& op = ops[p->op];
    if (op.kind == ReplayOpKind::kSteps) {
      // A frame is a step after a pause, with the steps of no pause that
      // follow it (a skipped shot runs many steps in one frame).
      if (out.played && op.delta != 0) break;
      p->tick += static_cast<uint32_t>(op.delta);
      RoundStep(r, p->tick);
      out.played = true;
      if (++p->stepsDone >= op.count) {
        ++p->op;
        p->stepsDone = 0;
      }
      continue;
    }
    if (out.played) break;
    if (op.frame != r->frames) {
      Fail(p, "the round did not follow the recording (frame " + std::to_string(r->frames) + ", recorded " +
                  std::to_string(op.frame) + ")");
      break;
    }
    if (op.kind == ReplayOpKind::kAdjust) {
      ApplyGolferSettings(op.adjust, r);
      out.settingsSet = true;
    } else {
      Input(p, op, r, &out);
    }
    ++p->op;
  }
  if (p->seedsRanOut && p->op < ops.size()) Fail(p, "the round loaded more holes than the recording holds");
  out.tick = p->tick;
  out.shotLaunched = !wasFlight && r->game.shot == ShotState::Flight && r->launched;
  return out;
}
