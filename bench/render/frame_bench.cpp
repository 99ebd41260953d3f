// A full course frame at 240 x 320: sky strip, the generated hole (about
// 3600 triangles, 40 trees), aim circle, markers, flag, wind arrow, and the
// ball with its shadow, as the game composes it.
#include <benchmark/benchmark.h>

#include "game/render/draw/course_picture.h"
#include "game/render/objects/billboard.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/publish.h"
#include "tests/render/testkit/terrain_scene.h"

namespace {

// The scene is a function-local static, so it is loaded once, with range(0) and 40, on the first
// call; a failed load skips the run. The scene description points into that loaded scene, and the
// ball's sprite point is copied once before timing.
void BM_CourseFrame(benchmark::State& state) {
  static LoadedScene s;
  static bool loaded = LoadScene(&s, static_cast<int>(state.range(0)), 40);
  if (!loaded) {
    state.SkipWithError("scene did not load");
    return;
  }
  LookDownTheHole(&s);
  CourseScene scene;
  scene.course = &s.course;
  scene.library = &s.library;
  scene.mountainTexture = s.objects.mountainTexture;
  scene.circleGroup = s.objects.circleGroup;
  scene.arrowGroup = s.objects.arrowGroup;
  scene.holeflag = s.objects.holeflag;
  scene.showFlag = true;
  scene.windStrength = 2;
  scene.windDirection = 300;
  const SpritePoint ball = s.course.spritePoints[static_cast<size_t>(s.objects.ball->firstPoint)];
  for (auto _ : state) {
    // The sprite mode is set again at the top of each iteration because the two ball draws below
    // leave it changed.
    ContextSetSpriteMode(&s.ctx, kSpriteDepth);
    ComposeCoursePicture(&s.ctx, scene);
    ContextSelectSpriteTexture(&s.ctx, s.objects.ballTexture);
    // The shadow sprite is drawn on the ground first, then the ball itself with depth testing,
    // both from the same sprite point.
    ContextSetSpriteMode(&s.ctx, kSpriteShadow | kSpriteNoNearLimit);
    DrawGroundSprite(&s.ctx, ball, SpriteLimits{3, 3, 4, 4}, nullptr);
    ContextSetSpriteMode(&s.ctx, kSpriteDepthTested | kSpriteNoNearLimit);
    DrawSizedSprite(&s.ctx, ball, SpriteLimits{3, 3, 4, 4}, nullptr);
    benchmark::ClobberMemory();
  }
  // Reports the course's triangle count and the iteration rate as frames per second.
  state.counters["triangles"] = static_cast<double>(s.course.polygons.size());
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The ground under a point, as the ball physics asks it every step.
void BM_GroundQuery(benchmark::State& state) {
  // A separate static scene is loaded with 30 and 0 and published before timing. All queries run
  // against the model published at that point.
  static LoadedScene s;
  static bool loaded = LoadScene(&s, 30, 0);
  if (!loaded) {
    state.SkipWithError("scene did not load");
    return;
  }
  PublishModel(&s.course);
  uint32_t seed = 1;
  int hits = 0;
  for (auto _ : state) {
    // A 32-bit linear congruential step, where unsigned wrap-around is well defined. From seed 1
    // the next seed is 1,015,568,748. That gives x = 8748 / 100 - 60 = 27.48 and, from seed >> 8 =
    // 3,967,065 (remainder 31,065 after dividing by 32,000), z = 20 - 310.65 = -290.65. x always
    // lies in [-60, 59.99] and z in [-299.99, 20].
    seed = seed * 1664525u + 1013904223u;
    const float x = static_cast<float>(seed % 12000) / 100.0f - 60.0f;
    const float z = 20.0f - static_cast<float>((seed >> 8) % 32000) / 100.0f;
    GroundHit hit;
    // Hits are summed and passed to DoNotOptimize after the loop, so the query results are used.
    hits += GroundQuery(x, z, -1, &hit);
  }
  benchmark::DoNotOptimize(hits);
}

}  // namespace

BENCHMARK(BM_GroundQuery);
// Arg(30) is the first argument LoadScene receives for this run's scene.
BENCHMARK(BM_CourseFrame)->Arg(30)->Unit(benchmark::kMillisecond);
