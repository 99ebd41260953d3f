// The golf screen's whole frame at 240 x 320 on hole 1 of the generated
// 9-hole course, with the game's data file, fonts and textures: course
// view, golfer, ball, overview map, head-up display, control panel, swing
// meter, and the present's copy. Aiming (the course picture kept) and flight (the
// course picture composed again every frame as the camera follows).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/golf/hole/hole_build.h"
#include "game/golf/round/round_flow.h"
#include "game/golf/round/round_input.h"
#include "game/golf/round/shot_state.h"
#include "game/media/archive/archive_source.h"
#include "game/media/archive/rar_extract.h"
#include "game/media/font/bitmap_font.h"
#include "game/screens/golf/golf_screen.h"
#include "game/screens/golf/golf_state.h"
#include "game/screens/golf/golf_view.h"
#include "game/services/media_hooks.h"
#include "game/services/present.h"

namespace {

// This is the build's data folder, which every file this benchmark reads comes from.
const std::string kData = std::string(TEEL_BINARY_DIR) + "/data/";

std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// SetUpGolf fills these before the round begins. LoadBenchHole reads them whenever the round loads
// a hole through its hook.
std::vector<uint8_t> Course, Library;

// Serves as the round's hole loader. On a build failure it returns false with the ball untouched.
// Otherwise it resets the ball, binds it to the hole and puts it on the tee. The first argument is
// ignored.
bool LoadBenchHole(void*, int number, Hole* h, Ball* b) {
  if (!BuildHoleFromCourse(Course.data(), Course.size(), number, Library.data(), Library.size(), Golf.textures, h))
    return false;
  ResetBall(b);
  SetHole(b, *h);
  PlaceBall(b, TeePosition(*h));
  return true;
}

// The setup runs only once. Later calls return the first result, so a failed load is never retried
// within the process.
bool SetUpGolf() {
  static bool done = false, ok = false;
  if (done) return ok;
  done = true;
  // These buffers are static, so their bytes live for the whole program.
  static std::vector<uint8_t> data = ReadAll(kData + "teeline2.dat");
  MemoryArchiveSource src(data.data(), data.size());
  uint32_t size = 0;
  uint8_t* textures = RarExtract(src, "texture.raw", &size);
  if (textures == nullptr || !TextureReadSet(&Golf.textures, textures, size, true)) return false;
  // The block's extraction result is not checked here.
  Golf.block.data = RarExtract(src, "teeline2dat\\main\\main.blk", &Golf.block.size);
  static std::vector<uint8_t> font = ReadAll(kData + "default13.fnt");
  Media.defaultFont = CreateFont();
  LoadFontFromBytes(Media.defaultFont, font.data(), font.size());
  Course = ReadAll(kData + "lakeside.crs");
  Library = ReadAll(kData + "odata.bno");
  SetUpGolfView();
  LayOutGolfControls();
  Golf.panel.open = true;
  RoundState& r = Golf.round;
  r.hole = &Golf.hole;
  r.hooks.loadHole = LoadBenchHole;
  RoundSetup setup{};
  setup.playerCount = 1;
  setup.holeCount = 9;
  setup.players[0].name[0] = u'B';
  setup.players[0].profile = &kPlayerProfiles[1];
  // There are nine pars, matching holeCount, and SetUpRound gets their count alongside.
  const uint8_t pars[9] = {4, 3, 5, 4, 3, 4, 4, 3, 5};
  SetUpRound(&r, setup, pars, 9);
  ok = BeginRound(&r);
  return ok;
}

// Both callers size the frame at 240 x 320 pixels of 2 bytes each.
void Present(const std::vector<uint16_t>& back, std::vector<uint8_t>* frame) {
  CopyPortrait(frame->data(), 2, 480, back.data());
}

// With argument 0, the course picture stays valid after the first frame. With argument 1, it is
// marked invalid every iteration, so each frame composes it again.
void BM_GolfFrameAiming(benchmark::State& state) {
  if (!SetUpGolf()) {
    state.SkipWithError("the game's data did not load (build game_data and course_data)");
    return;
  }
  // The swing is disarmed before entering aiming, so the timed frames show the aiming state and no
  // swing in progress.
  Golf.round.swingArmed = false;
  EnterShotState(&Golf.round, ShotState::Aiming);
  StepGolferFigure(&Golf.figure, &Golf.round, Golf.textures, CourseViewMode(), 1000);  // the golfer beside the ball
  std::vector<uint16_t> back(240 * 320);
  std::vector<uint8_t> frame(240 * 320 * 2);
  const bool redraw = state.range(0) != 0;
  for (auto _ : state) {
    if (redraw) Golf.viewValid = false;  // the view turned: the course picture is composed again
    DrawGolfFrame(back.data());
    Present(back, &frame);
    benchmark::ClobberMemory();
  }
}

// Only drawing and presenting are timed. The round step, the golfer step and any relaunch of the
// drive run with the timer paused.
void BM_GolfFrameFlight(benchmark::State& state) {
  if (!SetUpGolf()) {
    state.SkipWithError("the game's data did not load (build game_data and course_data)");
    return;
  }
  RoundState& r = Golf.round;
  std::vector<uint16_t> back(240 * 320);
  std::vector<uint8_t> frame(240 * 320 * 2);
  uint32_t now = 1000;
  const uint32_t composedBefore = Golf.composed;
  const Vec3 tee = TeePosition(Golf.hole);
  for (auto _ : state) {
    state.PauseTiming();
    // The drive starts again when the shot has left flight, was never launched, or has run more
    // than 120 steps since launch.
    if (r.game.shot != ShotState::Flight || !r.launched || r.stepsSinceLaunch > 120) {
      // A full drive from the tee, launched as the round launches it.
      r.game.players[0].ball = tee;
      r.game.players[0].strokes = 0;
      StartTurn(&r);
      EnterShotState(&r, ShotState::Aiming);
      r.swingArmed = true;
      RoundSwingInput(&r, true, now);
      r.meter.powerMark = 250;
      r.meter.accuracyMark = 127;  // dead on
      r.meter.phase = kPhaseDone;
      EvaluateSwing(&r.meter);
      EnterShotState(&r, ShotState::Flight);
      r.computerShot = false;
      r.skip = true;  // no swing animation: the ball moves at once
      RoundStep(&r, now);
      // skip is cleared right after the launch step, so the following steps play normally.
      r.skip = false;
    }
    // Each frame advances the round by 32 ms of game time.
    RoundStep(&r, now += 32);
    StepGolferFigure(&Golf.figure, &r, Golf.textures, CourseViewMode(), now);
    state.ResumeTiming();
    DrawGolfFrame(back.data());
    Present(back, &frame);
    benchmark::ClobberMemory();
  }
  // This counts course compositions per timed frame. For example, 300 compositions over 300
  // iterations report 1.0, meaning the picture was composed every frame.
  state.counters["composed/frame"] =
      static_cast<double>(Golf.composed - composedBefore) / static_cast<double>(state.iterations());
}

}  // namespace

// Argument 0 keeps the course picture between frames, and argument 1 composes it again every
// frame.
BENCHMARK(BM_GolfFrameAiming)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GolfFrameFlight)->Unit(benchmark::kMillisecond);
