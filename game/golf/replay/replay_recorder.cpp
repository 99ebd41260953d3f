// Recording a round.
#include "game/golf/replay/replay_recorder.h"

#include "game/golf/replay/golfer_settings.h"
#include "game/golf/replay/round_start.h"
#include "game/golf/round/round_flow.h"
#include "game/records/courses/course_identity.h"
#include "platform/ce/clock.h"
#include "platform/ce/text.h"

namespace {

// Copies up to cap UTF-16 units and stops at the first zero, so a field with no terminator ends at
// cap.
std::string Utf8(const ce::WCHAR* text, size_t cap) {
  std::u16string w;
  for (size_t i = 0; i < cap && text[i] != 0; ++i) w.push_back(text[i]);
  return ce::WideToUtf8(w);
}

// Only the first call records a tick, as both lastTick and the file's first tick; later calls do
// nothing.
void Tick(ReplayRecorder* rec, uint32_t now) {
  if (rec->ticking) return;
  rec->ticking = true;
  rec->lastTick = now;
  rec->file.firstTick = now;
}

// Adds an adjust op stamped with the current frame only when the settings differ from those last
// noted.
void NoteSettings(ReplayRecorder* rec, const RoundState& r) {
  const ReplayAdjust now = GolferSettings(r);
  if (SameSettings(now, rec->settings)) return;
  rec->settings = now;
  ReplayOp op{};
  op.kind = ReplayOpKind::kAdjust;
  op.frame = r.frames;
  op.adjust = now;
  rec->file.ops.push_back(op);
}

void Before(void* user, const RoundState& r, RoundInput input, bool down, uint32_t now) {
  ReplayRecorder* rec = static_cast<ReplayRecorder*>(user);
  NoteSettings(rec, r);
  // Only steps and swings carry their own time; other inputs take the last tick, so their delta is
  // 0.
  if (input != RoundInput::kStep && input != RoundInput::kSwing) now = rec->lastTick;
  Tick(rec, now);
  // The tick gap is taken in unsigned arithmetic, so a wrapped counter still gives the right
  // difference.
  const int32_t delta = static_cast<int32_t>(now - rec->lastTick);
  std::vector<ReplayOp>& ops = rec->file.ops;
  if (input == RoundInput::kStep) {
    rec->lastTick = now;
    // Consecutive steps with the same delta share one op: after a first step at 100 (delta 0, its
    // own op), steps at 116, 132 and 148 each have delta 16 and become one op of count 3.
    if (!ops.empty() && ops.back().kind == ReplayOpKind::kSteps && ops.back().delta == delta &&
        ops.back().count < UINT32_MAX) {
      ++ops.back().count;
      return;
    }
    ReplayOp op{};
    op.kind = ReplayOpKind::kSteps;
    op.count = 1;
    op.delta = delta;
    ops.push_back(op);
    return;
  }
  ReplayOp op{};
  op.kind = ReplayOpKind::kInput;
  op.frame = r.frames;
  // Any input other than the four named here is recorded as kSkipHole.
  op.input = input == RoundInput::kSwing      ? ReplayInputKind::kSwing
             : input == RoundInput::kMulligan  ? ReplayInputKind::kMulligan
             : input == RoundInput::kRetryHole ? ReplayInputKind::kRetryHole
             : input == RoundInput::kPlayOut   ? ReplayInputKind::kPlayOut
                                               : ReplayInputKind::kSkipHole;
  op.down = down ? 1 : 0;
  op.delta = delta;
  ops.push_back(op);
}

// Refreshing the noted settings after each round call keeps changes the round makes itself from
// being recorded as golfer adjustments.
void After(void* user, const RoundState& r) { static_cast<ReplayRecorder*>(user)->settings = GolferSettings(r); }

void Seed(void* user, uint32_t seed) {
  ReplayRecorder* rec = static_cast<ReplayRecorder*>(user);
  // Seeds beyond kReplayMaxSeeds are dropped.
  if (rec->file.seeds.size() < kReplayMaxSeeds) rec->file.seeds.push_back(seed);
}

}  // namespace

bool StartRoundAs(RoundState* r, ReplayStart start) {
  switch (start) {
    case ReplayStart::kResumeHole:
      return ResumeHole(r);
    case ReplayStart::kHoleAgain:
      return BeginHole(r, r->game.hole);
    case ReplayStart::kNewRound:
      break;
  }
  return BeginRound(r);
}

void UpdateReplayTotals(ReplayRecorder* rec, const RoundState& r) {
  rec->file.players.clear();
  for (const PlayerRecord& p : r.game.players) {
    // Absent players are left out, and the control level is capped at 4.
    if (p.flags & kPlayerAbsent) continue;
    ReplayPlayer out{};
    out.name = Utf8(p.name, kRoundNameChars);
    out.kind = static_cast<uint8_t>(p.flags & kPlayerKindMask);
    out.level = static_cast<uint8_t>(p.controlLevel > 4 ? 4 : p.controlLevel);
    out.total = p.totalStrokes;
    rec->file.players.push_back(out);
  }
}

bool StartRecordedRound(ReplayRecorder* rec, RoundState* r, ReplayStart start) {
  *rec = ReplayRecorder{};
  ReplayFile& f = rec->file;
  f.courseShort = Utf8(CurrentCourse.shortName, kCourseNameChars);
  f.courseLong = Utf8(CurrentCourse.longName, kCourseNameChars);
  f.coursePath = Utf8(CurrentCourse.path, kCoursePathChars);
  ce::SYSTEMTIME t{};
  ce::GetLocalTime(&t);
  f.date = ReplayDate{t.wYear, static_cast<uint8_t>(t.wMonth), static_cast<uint8_t>(t.wDay),
                      static_cast<uint8_t>(t.wHour), static_cast<uint8_t>(t.wMinute)};
  f.start = start;
  f.roundStart = EncodeRoundStart(*r);
  UpdateReplayTotals(rec, *r);
  // The watch is installed before the round starts, so seeds and inputs during the start are
  // captured.
  r->watch = RoundWatch{Before, After, Seed, rec};
  const bool started = StartRoundAs(r, start);
  // Sets the baseline after the start, so the first NoteSettings records only later changes.
  rec->settings = GolferSettings(*r);
  return started;
}

void RecordGameSaved(ReplayRecorder* rec, const RoundState& r) {
  NoteSettings(rec, r);
  ReplayOp op{};
  op.kind = ReplayOpKind::kInput;
  op.frame = r.frames;
  op.input = ReplayInputKind::kGameSaved;
  rec->file.ops.push_back(op);
}
