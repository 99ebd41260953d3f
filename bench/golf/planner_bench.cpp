// A computer player's plan on a real hole (meadowbrook hole 1) from the tee,
// the fairway and the green, in both precision rows.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "game/golf/ball/lie_table.h"
#include "game/golf/hole/route.h"
#include "game/golf/planner/planner.h"
#include "platform/ce/random.h"
#include "tests/golf/testkit/golf_fixture.h"

namespace {

Hole& PlanHole() {
  static Hole h;
  static const bool loaded = LoadCourseHole("meadowbrook.crs", 1, &h);
  if (!loaded) std::abort();
  return h;
}

// 0 the tee, 1 a fairway point about 150 yards from the cup, 2 the green
// 8 yards from the cup.
Ball Spot(int where) {
  Hole& h = PlanHole();
  if (where == 0) return BallOn(h, TeePosition(h));
  const Vec3 cup = CupPosition(h);
  Vec3 p = PointAtDistance(cup, TeePosition(h), 8);
  if (where == 1) {
    // The first fairway point from 150 yards back towards the tee.
    for (float d = 150; d < 400; d += 5) {
      Vec3 q = PointAtDistance(cup, TeePosition(h), d);
      uint32_t lie = 0;
      if (GroundLieAt(h, q.x, q.z, &lie, &q.y) && lie == kLieFair) {
        p = q;
        break;
      }
    }
  }
  GroundLieAt(h, p.x, p.z, nullptr, &p.y);
  return BallOn(h, p);
}

void BM_Plan(benchmark::State& state) {
  const int row = static_cast<int>(state.range(0)), where = static_cast<int>(state.range(1));
  const Ball b = Spot(where);
  ce::SeedRandom(11);
  long shots = 0, plans = 0;
  for (auto _ : state) {
    const ComputerPlan p = PlanComputerShot(b, PlanHole(), 1.0f, row == 1);
    shots += p.testShots;
    ++plans;
    benchmark::DoNotOptimize(p);
  }
  state.counters["test_shots_per_plan"] = plans ? static_cast<double>(shots) / static_cast<double>(plans) : 0.0;
}
BENCHMARK(BM_Plan)
    ->ArgNames({"row", "tee0_fair1_green2"})
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
