// Playing back a recorded 18-hole round of two computers on meadowbrook
// (what `teeltool replay --trace` does, without starting a process): the
// hole loads, every frame and every computer's plans again.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/golf/ball/settle.h"
#include "game/golf/replay/replay_player.h"
#include "game/golf/replay/replay_recorder.h"
#include "game/golf/round/round_flow.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// The recording loop runs at most this many frames and aborts if the round has not ended by then.
// At 32 ms of clock per frame, 3,000,000 frames cover 96,000,000 ms.
constexpr int kHoles = 18;
constexpr int kFrameLimit = 3000000;

// The round's hole-loading hook loads the numbered hole from the course file, then resets the
// ball, places it on the tee and sets its lie. It returns false only when the hole fails to load.
bool Load(void*, int number, Hole* h, Ball* b) {
  if (!LoadCourseHole("meadowbrook.crs", number, h)) return false;
  ResetBall(b);
  SetHole(b, *h);
  PlaceBall(b, TeePosition(*h));
  UpdateLie(b);
  return true;
}

// Each call adds 101 to a static counter that starts at 7, giving 108, 209, 310 and so on. The
// counter is never reset, so the recording and every playback continue one shared sequence.
uint32_t NextSeed(void*) {
  static uint32_t seed = 7;
  return seed += 101;
}

RoundHooks Hooks() {
  RoundHooks h{};
  h.loadHole = Load;
  h.holeSeed = NextSeed;
  return h;
}

// The round is recorded only once; later calls return the same file. The recorder, hole and round
// are static because the file is returned by reference and the round points at the hole. Two
// computer players, named 'A' and 'B', get profiles 0 and 1, control levels 2 and 3, and par 4 on
// every hole.
const ReplayFile& RecordedRound() {
  static ReplayRecorder rec;
  static bool recorded = false;
  if (recorded) return rec.file;
  static Hole hole;
  static RoundState r;
  r = RoundState{};
  r.hole = &hole;
  r.hooks = Hooks();
  RoundSetup setup{};
  setup.playerCount = 2;
  setup.holeCount = kHoles;
  for (int i = 0; i < 2; ++i) {
    setup.players[i].name[0] = static_cast<ce::WCHAR>('A' + i);
    setup.players[i].kind = kKindComputer;
    setup.players[i].profile = &kPlayerProfiles[i];
    setup.players[i].controlLevel = static_cast<uint32_t>(2 + i);
  }
  uint8_t pars[kHoles];
  for (uint8_t& p : pars) p = 4;
  SetUpRound(&r, setup, pars, kHoles);
  // Recording starts only after SetUpRound, so it begins from the fully set-up round.
  StartRecordedRound(&rec, &r, ReplayStart::kNewRound);
  uint32_t now = 1000;
  for (int f = 0; f < kFrameLimit && !r.game.roundOver; ++f, now += 32) RoundStep(&r, now);
  if (!r.game.roundOver) std::abort();
  r.watch = RoundWatch{};
  recorded = true;
  return rec.file;
}

// Each iteration clears the round state, starts playback of the recorded file, plays frames until
// done and aborts if playback failed or the round did not finish. The frame count uses
// kAvgIterations, so it is reported per round.
void BM_ReplayWholeRound(benchmark::State& state) {
  const ReplayFile& file = RecordedRound();
  static Hole hole;
  static RoundState r;
  static ReplayPlayback playback;
  long frames = 0;
  for (auto _ : state) {
    r = RoundState{};
    r.hole = &hole;
    if (!StartPlayback(&playback, file, Hooks(), &r)) std::abort();
    while (!PlaybackDone(playback)) {
      PlayFrame(&playback, &r);
      ++frames;
    }
    if (playback.failed || !r.game.roundOver) std::abort();
  }
  state.counters["frames_per_round"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReplayWholeRound)->Unit(benchmark::kMillisecond);

}  // namespace
