// The ball on a real hole (meadowbrook hole 1): a driver's and a 10-yard
// putt's PredictRest, and one step of each motion kind.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/golf/ball/clubs.h"
#include "game/golf/ball/lie_table.h"
#include "game/golf/ball/prediction.h"
#include "game/golf/ball/shot.h"
#include "game/golf/hole/route.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

// Function-local statics load the hole once, on the first call, and every later call returns the
// same Hole. A failed load aborts the whole run rather than timing an empty hole.
Hole& RealHole() {
  static Hole h;
  static const bool loaded = LoadCourseHole("meadowbrook.crs", 1, &h);
  if (!loaded) std::abort();
  return h;
}

// The returned ball has been launched but not yet stepped. It starts on the tee and is aimed
// straight at the cup with club index 0 at strength 1.0f.
Ball Driver() {
  Hole& h = RealHole();
  Ball b = BallOn(h, TeePosition(h));
  Launch(&b, StraightShot(b, CupPosition(h), 0, 1.0f), false);
  return b;
}

Ball Putt() {
  Hole& h = RealHole();
  // Takes the point 10 units from the cup along the line towards the tee. The ground height at
  // that point is then written into p.y, so the ball is placed on the surface.
  Vec3 p = PointAtDistance(CupPosition(h), TeePosition(h), 10);
  GroundLieAt(h, p.x, p.z, nullptr, &p.y);
  Ball b = BallOn(h, p);
  Launch(&b, StraightShot(b, CupPosition(h), kPutter, 0.35f), false);
  return b;
}

// The state before the first step of the driver's shot (or the putt) that
// matches.
enum Kind { kRising, kDescending, kLanding, kRollFair, kRollGreen };
// Traces the shot one Step at a time. At each step it tests the state from before that step
// against the wanted kind and returns the first state that matches. kLanding and kDescending also
// look at that step's result, so they return the state just before the landing step, or a
// descending state whose step does not land. If the trace ends or runs out of kPredictionSteps
// first, the process aborts.
Ball StateOf(Kind k) {
  Ball b = k == kRollGreen ? Putt() : Driver();
  for (int i = 0; i < kPredictionSteps; ++i) {
    // Steps a copy so that b stays the pre-step state that may be returned.
    Ball next = b;
    const StepResult r = Step(&next);
    const bool match = (k == kRising && b.motion == kMotionFlight && b.velocity.y > 0) ||
                       (k == kDescending && b.motion == kMotionFlight && b.velocity.y < 0 &&
                        b.position.y < b.terrainHigh && !r.Has(kStepLanded)) ||
                       (k == kLanding && r.Has(kStepLanded)) ||
                       (k == kRollFair && b.motion == kMotionRoll && b.lie != kLieGreen) ||
                       (k == kRollGreen && b.motion == kMotionRoll && b.lie == kLieGreen);
    if (match) return b;
    if (!r) break;
    b = next;
  }
  std::abort();
}

// The start ball is built once, outside the timed loop, so each iteration predicts from the same
// state. The steps counter reports the last iteration's step count.
void PredictFrom(benchmark::State& state, Ball (*make)()) {
  const Ball b = make();
  int steps = 0;
  for (auto _ : state) {
    const RestPrediction p = PredictRest(b);
    steps = p.steps;
    benchmark::DoNotOptimize(p);
  }
  state.counters["steps"] = steps;
}

void BM_PredictRestDriver(benchmark::State& state) { PredictFrom(state, Driver); }
BENCHMARK(BM_PredictRestDriver);

void BM_PredictRestPutt10Yards(benchmark::State& state) { PredictFrom(state, Putt); }
BENCHMARK(BM_PredictRestPutt10Yards);

void BM_OneStep(benchmark::State& state) {
  // range(0) indexes Kind in declaration order, matching the ArgName text. Each iteration copies
  // the start, so every timed Step begins from the same state.
  const Ball start = StateOf(static_cast<Kind>(state.range(0)));
  for (auto _ : state) {
    Ball b = start;
    benchmark::DoNotOptimize(Step(&b));
  }
}
BENCHMARK(BM_OneStep)->ArgName("rising0_descending1_landing2_rollfair3_rollgreen4")->DenseRange(0, 4);

}  // namespace
