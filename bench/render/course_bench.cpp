// The full course picture (sky, course, trees, aim circle, flag, wind
// arrow, the putting grid's samples) of real holes of the generated courses,
// as the game composes it into its 240 x 321 view: the heaviest and a
// typical hole (the median by triangles) of each course, from the tee and
// the fairway in view mode 1 and from above (view mode 4). Each also drawn
// the plain way (every polygon clipped and projected on its own), as the
// drawing was before each vertex was projected once a view.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "game/render/draw/course_picture.h"
#include "game/render/draw/polygon_setup.h"
#include "tools/course/chunk_file.h"
#include "tools/course/hole_chunk.h"
#include "tools/course/hole_scene.h"

namespace {

constexpr int kW = 240, kH = 321;
const char* const kCourses[] = {"meadowbrook", "lakeside"};

// A file the build made in its data folder.
std::vector<uint8_t> DataFile(const std::string& name) {
  return course::ReadWholeFile(std::string(TEEL_BINARY_DIR) + "/data/" + name);
}

// Hole numbers of a course ordered by triangle count, fewest first.
std::vector<int> HolesByWeight(const std::vector<uint8_t>& file) {
  std::vector<std::pair<size_t, int>> holes;
  for (int h = 1; h <= 18; ++h) {  // a course has at most 18 holes
    char tag[16];
    std::snprintf(tag, sizeof tag, "HL%02d", h);
    std::vector<uint8_t> chunk;
    std::string why;
    course::HoleModel m;
    if (!course::GetChunk(file, tag, &chunk, &why) || !course::ReadHoleChunk(chunk.data(), chunk.size(), &m, &why))
      break;
    size_t triangles = 0;
    for (const auto& g : m.groups) triangles += g.polygons.size();
    holes.push_back({triangles, h});
  }
  std::sort(holes.begin(), holes.end());
  std::vector<int> order;
  for (const auto& h : holes) order.push_back(h.second);
  return order;
}

// One frame, kept out of line so a profiler can count exactly the timed
// frames (valgrind --toggle-collect=TimedFrame*).
[[gnu::noinline]] void TimedFrame(RenderContext* ctx, const CourseScene& scene) { ComposeCoursePicture(ctx, scene); }

struct View {
  std::vector<uint16_t> target = std::vector<uint16_t>(kW * kH);
  Viewport vp = ViewportNew();
  RenderContext ctx;
};

// range(0): course; range(1): 0 heaviest, 1 typical; range(2): 0 tee, 1 fairway, 2 above;
// range(3): 1 the plain way.
void BM_HolePicture(benchmark::State& state) {
  const std::string name = kCourses[state.range(0)];
  const std::vector<uint8_t> file = DataFile(name + ".crs");
  const std::vector<int> order = HolesByWeight(file);
  if (order.empty()) {
    state.SkipWithError(("no " + name + ".crs in the build's data folder: build the target course_data").c_str());
    return;
  }
  const int hole = state.range(1) == 0 ? order.back() : order[order.size() / 2];
  auto s = std::make_unique<course::HoleScene>();
  std::string error;
  if (!course::LoadHoleScene(file, hole, DataFile("texture.raw"), DataFile("odata.bno"), s.get(), &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  auto v = std::make_unique<View>();
  ViewportConfigure(&v->vp, kW, kH, 1.0f);
  ViewportSetCentre(&v->vp, 0, 0);
  ContextInit(&v->ctx, &s->textures, &v->vp);
  ContextSetTarget(&v->ctx, v->target.data(), kW, kH, 16);
  ContextAllocZBuffer(&v->ctx);
  ContextSetMode(&v->ctx, 2, 67);
  ContextSetSpriteMode(&v->ctx, 3);
  const int spot = static_cast<int>(state.range(2));
  const ViewPlacement at = course::PlacementAt(*s, spot == 1 ? course::Spot::kFairway : course::Spot::kTee);
  PlaceCamera(&v->vp, spot == 2 ? 4 : 1, at);
  const CourseScene scene = course::SceneFor(*s, at, 3);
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
  static const char* const kSpots[] = {"tee", "fairway", "above"};
  state.SetLabel(name + " " + std::to_string(hole) + " " + kSpots[spot] + (state.range(3) ? " plain" : "") + ", " +
                 std::to_string(s->model.polygons.size()) + " triangles");
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_HolePicture)
    ->ArgNames({"course", "typical", "spot", "plain"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
