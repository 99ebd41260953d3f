// The bilinear keyed sprite blitters of every instruction-set level against
// the plain loop, on random textures (a third of the texels transparent),
// backgrounds, depths and spans reaching every edge of the target: every
// pixel, depth and saved pixel equal.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/render/raster/simd_level.h"
#include "game/render/raster/sprite_blit.h"

namespace {

constexpr int kSpriteW = 37, kSpriteH = 23;  // not a multiple of any lane count

struct Blitter {
  const char* name;
  int generalMode;  // 0: not the general blitter
  SpriteBlitter blit;
};

const Blitter kBlitters[] = {
    {"keyed", 0, BlitBilinearKeyed},
    {"keyed depth", 0, BlitBilinearKeyedDepth},
    {"keyed tested", 1, BlitGeneral},
    {"keyed tested saving", 5, BlitGeneral},
};

struct Scene {
  std::vector<uint16_t> pixels = std::vector<uint16_t>(kSpriteW * kSpriteH), before, texels, saved;
  std::vector<float> z = std::vector<float>((kSpriteH + 1) * kSpriteW);
};

// Draws the same random sprites into `scene` at the given level.
void Draw(const Blitter& b, SimdLevel level, uint32_t seed, Scene* scene) {
  UseSimdLevel(level);
  std::mt19937 rng(seed);
  const int log2w = static_cast<int>(rng() % 6), log2h = static_cast<int>(rng() % 6);
  const uint16_t key = static_cast<uint16_t>(rng());
  scene->texels.resize(static_cast<size_t>(1) << (log2w + log2h));
  for (auto& t : scene->texels) t = rng() % 3 == 0 ? key : static_cast<uint16_t>(rng());
  for (auto& p : scene->pixels) p = static_cast<uint16_t>(rng());
  scene->before = scene->pixels;
  for (auto& d : scene->z) d = rng() % 3 == 0 ? 0.0f : static_cast<float>(rng() % 100) / 100.0f;
  RenderVars& rv = Raster();
  rv = RenderVars{};
  rv.target = {scene->pixels.data(), kSpriteW, kSpriteH, 16, 5, kSpriteW * kSpriteH - 1};
  rv.zbuffer = scene->z.data();
  rv.slot1 = {scene->texels.data(), 1 << log2w, 1 << log2h, 16, log2w, static_cast<uint32_t>(scene->texels.size() - 1)};
  rv.transparent = key;
  if (b.generalMode) SetGeneralBlitMode(b.generalMode);
  scene->saved.assign(kSpriteW * kSpriteH, 0);
  for (int k = 0; k < 4; ++k) {
    const int left = static_cast<int>(rng() % kSpriteW), top = static_cast<int>(rng() % kSpriteH);
    // Half the sprites run to the right or bottom edge of the target.
    const int right = rng() % 2 ? kSpriteW : left + 1 + static_cast<int>(rng() % static_cast<uint32_t>(kSpriteW - left));
    const int bottom = rng() % 2 ? kSpriteH : top + 1 + static_cast<int>(rng() % static_cast<uint32_t>(kSpriteH - top));
    const SpriteSpan s{left,
                       top,
                       right,
                       bottom,
                       static_cast<int>(rng() % 4096),
                       static_cast<int>(rng() % 4096),
                       static_cast<int>(rng() % 600),
                       static_cast<int>(rng() % 600),
                       log2w,
                       static_cast<float>(rng() % 100) / 100.0f,
                       scene->saved.data()};
    b.blit(s);
  }
}

TEST(SpriteLanes, EveryLevelBlitsThePixelsOfThePlainLoop) {
  for (const Blitter& b : kBlitters) {
    SCOPED_TRACE(b.name);
    for (SimdLevel level : {SimdLevel::kSse2, SimdLevel::kAvx2, SimdLevel::kAvx512}) {
      if (level > DetectedSimdLevel()) continue;
      SCOPED_TRACE(static_cast<int>(level));
      int changed = 0;
      for (uint32_t seed = 1; seed <= 150; ++seed) {
        Scene plain, lanes;
        Draw(b, SimdLevel::kScalar, seed, &plain);
        Draw(b, level, seed, &lanes);
        ASSERT_EQ(lanes.pixels, plain.pixels) << "seed " << seed;
        ASSERT_EQ(lanes.z, plain.z) << "seed " << seed;
        ASSERT_EQ(lanes.saved, plain.saved) << "seed " << seed;
        for (size_t i = 0; i < plain.pixels.size(); ++i) changed += plain.pixels[i] != plain.before[i];
      }
      EXPECT_GT(changed, 5000);  // the sprites do draw
    }
  }
  UseSimdLevel(DetectedSimdLevel());
}

}  // namespace
