// The full course picture (sky, course, trees, aim circle, flag, wind
// arrow, the putting grid's samples) of real holes of the generated courses,
// as the game composes it into its 240 x 321 view: the heaviest and a
// typical hole (the median by triangles) of each course, from the tee and
// the fairway in view mode 1 and from above (view mode 4). Each also drawn
// the plain way (every polygon clipped and projected on its own), as the
// drawing was before each vertex was projected once a view.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/render/real_holes.h"
#include "game/render/draw/course_picture.h"
#include "game/render/draw/polygon_setup.h"

namespace {

using namespace bench_holes;

// One frame, kept out of line so a profiler can count exactly the timed
// frames (valgrind --toggle-collect=TimedFrame*).
[[gnu::noinline]] void TimedFrame(RenderContext* ctx, const CourseScene& scene) { ComposeCoursePicture(ctx, scene); }

struct View {
  std::vector<uint16_t> target = std::vector<uint16_t>(kW * kH);
  RenderContext ctx;
};

// range(0): course; range(1): 0 heaviest, 1 typical; range(2): 0 tee, 1 fairway, 2 above;
// range(3): 1 the plain way.
void BM_HolePicture(benchmark::State& state) {
  RealHole h;
  std::string error;
  const int spot = static_cast<int>(state.range(2));
  if (!LoadRealHole(static_cast<int>(state.range(0)), state.range(1) != 0, spot, true, &h, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  course::HoleScene* s = h.scene.get();
  auto v = std::make_unique<View>();
  ContextInit(&v->ctx, &s->textures, &h.vp);
  ContextSetTarget(&v->ctx, v->target.data(), kW, kH, 16);
  ContextAllocZBuffer(&v->ctx);
  ContextSetMode(&v->ctx, kModeTextured, kFlagsLit);
  ContextSetSpriteMode(&v->ctx, kSpriteDepth);
  const CourseScene scene = course::SceneFor(*s, h.at, 3);
  // The fast way must draw what the plain way draws, pixel for pixel and
  // depth for depth, or its time means nothing.
  SetupClipPathOnly(true);
  ComposeCoursePicture(&v->ctx, scene);
  const std::vector<uint16_t> plain = v->target;
  const std::vector<float> plainDepth = v->ctx.zbuffer;
  SetupClipPathOnly(false);
  ComposeCoursePicture(&v->ctx, scene);  // the first frame builds the per-model caches
  if (v->target != plain || std::memcmp(plainDepth.data(), v->ctx.zbuffer.data(), plainDepth.size() * sizeof(float))) {
    state.SkipWithError("the fast drawing differs from the plain one");
    return;
  }
  SetupClipPathOnly(state.range(3) != 0);
  for (auto _ : state) {
    TimedFrame(&v->ctx, scene);
    benchmark::ClobberMemory();
  }
  SetupClipPathOnly(false);
  state.SetLabel(h.name + (state.range(3) ? " plain" : "") + ", " + std::to_string(s->model.polygons.size()) +
                 " triangles");
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_HolePicture)
    ->ArgNames({"course", "typical", "spot", "plain"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
