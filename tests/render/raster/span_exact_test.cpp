// Every filler against the slow reference of the span rules, on random
// polygons, textures, depths and backgrounds: every pixel and every depth
// equal. Polygons reach past every side of the target, and depths fall fast
// across short spans.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>

#include "game/render/raster/fillers.h"
#include "game/render/raster/simd_level.h"
#include "tests/render/raster/span_reference.h"

namespace {

constexpr int kW = 100, kH = 72;

struct Member {
  const char* name;
  RefMember ref;
  PolygonFiller fill;
};

const Member kMembers[] = {
    {"flat", RefMember::kFlat, FillFlat},
    {"flat half", RefMember::kFlatHalf, FillFlatHalf},
    {"flat depth", RefMember::kFlatDepth, FillFlatDepth},
    {"flat half depth", RefMember::kFlatHalfDepth, FillFlatHalfDepth},
    {"flat depth write", RefMember::kFlatDepthWrite, FillFlatDepthWrite},
    {"nearest", RefMember::kNearest, FillNearest},
    {"bilinear", RefMember::kBilinear, FillBilinear},
    {"bilinear lit", RefMember::kBilinearLit, FillBilinearLit},
    {"nearest lit", RefMember::kNearestLit, FillNearestLit},
    {"water", RefMember::kWater, FillWater},
    {"two textures", RefMember::kTwoTexture, FillTwoTexture},
};

RefTexture RandomTexture(std::mt19937& rng) {
  RefTexture t;
  t.log2Width = static_cast<int>(rng() % 7);
  t.width = 1 << t.log2Width;
  t.height = 1 << (rng() % 7);
  for (int i = 0; i < t.width * t.height; ++i) t.texels.push_back(static_cast<uint16_t>(rng()));
  return t;
}

RenderSurface Surface(RefTexture& t) {
  return {t.texels.data(), t.width, t.height, 16, t.log2Width, static_cast<uint32_t>(t.width * t.height - 1)};
}

// A convex polygon wound as front faces project (down the left side first),
// around (cx, cy), depths scaled by rScale.
std::vector<ScreenVertex> PolygonAround(std::mt19937& rng, int n, float cx, float cy, float radius, float rScale) {
  std::uniform_real_distribution<float> unit(0, 1);
  std::vector<float> angles;
  for (int i = 0; i < n; ++i) angles.push_back(unit(rng) * 6.2831853f);
  std::sort(angles.begin(), angles.end(), std::greater<float>());
  const float texels = unit(rng) < 0.3f ? 4000.0f : 300.0f;
  std::vector<ScreenVertex> v;
  for (float a : angles) {
    const float r = rScale * (0.002f + unit(rng) * unit(rng) * 3);
    const float u = (unit(rng) - 0.5f) * texels, t = (unit(rng) - 0.5f) * texels;
    const float u2 = (unit(rng) - 0.5f) * texels, t2 = (unit(rng) - 0.5f) * texels;
    v.push_back(ScreenVertex{static_cast<int>(cx + radius * std::cos(a)), static_cast<int>(cy + radius * std::sin(a)),
                             r, u * r, t * r, u2 * r, t2 * r, 0, static_cast<int>(rng() % 256)});
  }
  return v;
}

// Corners anywhere from well inside to well outside the target.
std::vector<ScreenVertex> RandomPolygon(std::mt19937& rng) {
  std::uniform_real_distribution<float> unit(0, 1);
  const int n = 3 + static_cast<int>(rng() % 8);
  const float cx = -40 + unit(rng) * (kW + 80), cy = -30 + unit(rng) * (kH + 60);
  const float radius = 1 + unit(rng) * unit(rng) * 120;
  // Depth: near and far corners on one polygon, so short spans fall fast.
  return PolygonAround(rng, n, cx, cy, radius, unit(rng) < 0.5f ? 0.01f : 1.0f);
}

// Every instruction-set level this processor runs, the plain loops first.
std::vector<SimdLevel> Levels() {
  std::vector<SimdLevel> levels;
  for (SimdLevel l : {SimdLevel::kScalar, SimdLevel::kSse2, SimdLevel::kAvx2, SimdLevel::kAvx512})
    if (l <= DetectedSimdLevel()) levels.push_back(l);
  return levels;
}

const char* LevelName(SimdLevel l) {
  const char* names[] = {"plain", "SSE2", "AVX2", "AVX512"};
  return names[static_cast<int>(l)];
}

class SpanExact : public ::testing::TestWithParam<SimdLevel> {
 protected:
  void SetUp() override { ASSERT_EQ(UseSimdLevel(GetParam()), GetParam()); }
  void TearDown() override { UseSimdLevel(DetectedSimdLevel()); }

  // A round: random textures, colour and background, the same in the
  // reference and in the render variables.
  void StartRound(std::mt19937& rng) {
    ref = RefState{};
    ref.width = kW;
    ref.height = kH;
    ref.slot1 = RandomTexture(rng);
    ref.slot2 = RandomTexture(rng);
    ref.flat = static_cast<uint16_t>(rng());
    ref.pixels.resize(kW * kH);
    ref.z.resize(kW * kH);
    for (auto& p : ref.pixels) p = static_cast<uint16_t>(rng());
    // Empty, far and near depths, so every test goes both ways.
    for (auto& d : ref.z) d = rng() % 3 == 0 ? 0.0f : static_cast<float>(rng() % 1000) / 400.0f;
    std::copy(ref.pixels.begin(), ref.pixels.end(), pixels.begin());
    std::copy(ref.z.begin(), ref.z.end(), z.begin());
    RenderVars& rv = Raster();
    rv = RenderVars{};
    rv.target = {pixels.data(), kW, kH, 16, 6, kW * kH - 1};
    rv.zbuffer = z.data();
    rv.slot1 = Surface(ref.slot1);
    rv.slot2 = Surface(ref.slot2);
    rv.flatColour = ref.flat;
  }
  void Draw(const Member& m, const std::vector<ScreenVertex>& poly) {
    m.fill(poly.data(), static_cast<int>(poly.size()));
    RefFill(m.ref, poly.data(), static_cast<int>(poly.size()), &ref);
  }
  // Pixels or depths unlike the reference's; the first at *first.
  int Differences(int* first) const {
    int diff = 0;
    *first = -1;
    for (int i = 0; i < kW * kH; ++i)
      if (pixels[static_cast<size_t>(i)] != ref.pixels[static_cast<size_t>(i)] ||
          std::memcmp(&z[static_cast<size_t>(i)], &ref.z[static_cast<size_t>(i)], sizeof(float)) != 0) {
        if (*first < 0) *first = i;
        ++diff;
      }
    return diff;
  }

  RefState ref;
  std::vector<uint16_t> pixels = std::vector<uint16_t>(kW * kH);
  std::vector<float> z = std::vector<float>((kH + 1) * kW);
};

TEST_P(SpanExact, EveryFillerDrawsEveryPixelAsTheReferenceDoes) {
  std::mt19937 rng(20261213);
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.name);
    int drawn = 0;
    for (int round = 0; round < 60; ++round) {
      StartRound(rng);
      const std::vector<uint16_t> before = ref.pixels;
      for (int k = 0; k < 3; ++k) Draw(m, RandomPolygon(rng));
      int first;
      ASSERT_EQ(Differences(&first), 0) << "round " << round << ": first at (" << first % kW << ", " << first / kW
                                        << ")";
      for (int i = 0; i < kW * kH; ++i) drawn += pixels[static_cast<size_t>(i)] != before[static_cast<size_t>(i)];
      EXPECT_EQ(z[kW * kH], 0.0f);  // the spare row stays untouched
    }
    EXPECT_GT(drawn, 4000);  // the polygons do draw
  }
}

// A batch (as the polygon set-up opens one per group) puts off the colours
// of short spans across polygons: small polygons crowded onto a few rows,
// each nearer than the last, with a wide one now and then, must still come
// out as drawn one by one.
TEST_P(SpanExact, PolygonsDrawnInABatchComeOutAsDrawnOneByOne) {
  std::mt19937 rng(1213);
  std::uniform_real_distribution<float> unit(0, 1);
  for (const Member& m : {kMembers[6], kMembers[7]}) {  // the bilinear members, which batch
    SCOPED_TRACE(m.name);
    for (int round = 0; round < 30; ++round) {
      StartRound(rng);
      FillBatchOpen();
      for (int k = 0; k < 100; ++k) {
        const bool wide = k % 7 == 6;
        const float cx = -2 + unit(rng) * 14, cy = -2 + unit(rng) * 8;
        Draw(m, PolygonAround(rng, 3 + static_cast<int>(rng() % 2), cx, cy,
                              wide ? 6 + unit(rng) * 10 : 0.5f + unit(rng) * 2, 0.5f + 0.02f * static_cast<float>(k)));
      }
      FillBatchClose();
      int first;
      ASSERT_EQ(Differences(&first), 0) << "round " << round << ": first at (" << first % kW << ", " << first / kW
                                        << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltLevel, SpanExact, ::testing::ValuesIn(Levels()),
                         [](const ::testing::TestParamInfo<SimdLevel>& i) { return std::string(LevelName(i.param)); });

// The levels above this processor's are not instantiated; they are named
// here, as a skip, so a runner without them cannot pass for one that has
// tested every filler.
TEST(SpanExactLevels, EveryLevelThisProcessorLacksIsNamed) {
  std::string lacking;
  for (SimdLevel l : {SimdLevel::kSse2, SimdLevel::kAvx2, SimdLevel::kAvx512})
    if (l > DetectedSimdLevel()) lacking += std::string(" ") + LevelName(l);
  if (!lacking.empty()) GTEST_SKIP() << "fillers not tested, the processor lacks:" << lacking;
}

}  // namespace
