// Sprite blitters, line drawers and rectangle routines.
#include "game/render/raster/line.h"
#include "game/render/raster/rect.h"
#include "game/render/raster/routine_select.h"
#include "game/render/raster/sprite_blit.h"
#include "tests/render/raster/raster_fixture.h"

namespace {

class Sprite : public RasterTarget {
 protected:
  static constexpr uint16_t kKey = Pack(31, 0, 31);
  void SetUp() override {
    RasterTarget::SetUp();
    // 4 x 4: left half opaque white, right half transparent.
    std::vector<uint16_t> t(16, kKey);
    for (int y = 0; y < 4; ++y) t[static_cast<size_t>(y * 4)] = t[static_cast<size_t>(y * 4 + 1)] = 0xFFFF;
    SetTexture(t, 4, 4);
    Raster().transparent = kKey;
    for (auto& p : pixels) p = Pack(0, 0, 31);  // background
  }
  // An 8 x 8 sprite at (4, 4): two pixels per texel.
  static SpriteSpan Span(float r = 0.5f) { return SpriteSpan{4, 4, 12, 12, 0, 0, 128, 128, 2, r, nullptr}; }
};

TEST_F(Sprite, OpaqueTexelsBlendAsTheirWeightedChannelSums) {
  // 16 x 16 texels of every kind of colour, none the key; steps that land on
  // every fraction of a texel, the texture wrapping at its edges.
  std::vector<uint16_t> t(256);
  uint32_t seed = 12345;
  for (auto& c : t) {
    do c = static_cast<uint16_t>((seed = seed * 1103515245u + 12345u) >> 12);
    while (c == kKey);
  }
  t[0] = 0xFFFF, t[1] = 0, t[16] = Pack(31, 0, 0), t[17] = Pack(0, 63, 31);  // channel extremes side by side
  SetTexture(t, 16, 16);
  const SpriteSpan s{0, 0, W, H, 5, 3, 93, 71, 4, 0.5f, nullptr};
  BlitBilinearKeyed(s);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const uint32_t ty = 3 + 71u * static_cast<uint32_t>(y), tx = 5 + 93u * static_cast<uint32_t>(x);
      const uint32_t i = ((ty >> 8) << 4) + (tx >> 8), fu = tx & 255, fv = ty & 255;
      const uint16_t a = t[i & 255], b = t[(i + 1) & 255], c = t[(i + 16) & 255], d = t[(i + 17) & 255];
      const uint32_t w[4] = {(256 - fu) * (256 - fv), fu * (256 - fv), (256 - fu) * fv, fu * fv};
      auto mix = [&](int (*channel)(uint16_t)) {
        return static_cast<int>((channel(a) * w[0] + channel(b) * w[1] + channel(c) * w[2] + channel(d) * w[3]) >> 16);
      };
      ASSERT_EQ(At(x, y), Pack(mix(RedOf), mix(GreenOf), mix(BlueOf))) << x << " " << y;
    }
}

TEST_F(Sprite, TransparentBlocksLeaveTheTargetAndEdgesBlend) {
  BlitBilinearKeyed(Span());
  EXPECT_EQ(At(4, 5), 0xFFFF);           // inside the opaque half
  EXPECT_EQ(At(10, 5), Pack(0, 0, 31));  // all four taps transparent: untouched
  // At the edge the transparent taps take the background: a mix of both.
  const uint16_t edge = At(7, 5);
  EXPECT_NE(edge, 0xFFFF);
  EXPECT_NE(edge, Pack(0, 0, 31));
  EXPECT_GT(RedOf(edge), 0);
}

TEST_F(Sprite, DepthModesTestStrictlyAndOnlyModeThreeWrites) {
  for (float& v : z) v = 0.5f;
  SelectSpriteBlitter(3)(Span(0.5f));
  EXPECT_EQ(At(4, 5), Pack(0, 0, 31));
  SelectSpriteBlitter(3)(Span(0.6f));
  EXPECT_EQ(At(4, 5), 0xFFFF);
  EXPECT_EQ(z[5 * W + 4], 0.6f);
  for (auto& p : pixels) p = 0;
  SelectSpriteBlitter(16 | 1)(Span(0.7f));  // mode 1, bit 16 is not part of the choice
  EXPECT_EQ(At(4, 5), 0xFFFF);
  EXPECT_EQ(z[5 * W + 4], 0.6f);
}

TEST_F(Sprite, ShadowHalvesAndSavingModesKeepTheBackground) {
  SelectSpriteBlitter(25)(Span());  // 9: nearest, halved, depth-tested
  EXPECT_EQ(At(4, 5), Half(0xFFFF));
  std::vector<uint16_t> save(64, 0);
  SpriteSpan s = Span();
  s.save = save.data();
  for (auto& p : pixels) p = 0x0F0F;
  SelectSpriteBlitter(4)(s);
  EXPECT_EQ(save[0], 0x0F0F);
  EXPECT_EQ(At(4, 4), 0xFFFF);
  SelectSpriteBlitter(24)(Span());  // 8: draws nothing
  EXPECT_EQ(At(10, 10), 0x0F0F);
}

TEST_F(Sprite, SpansOutsideTheTargetAreRefused) {
  SpriteSpan s = Span();
  s.right = W + 5;
  BlitBilinearKeyed(s);
  EXPECT_EQ(At(4, 5), Pack(0, 0, 31));
}

using Lines = RasterTarget;

TEST_F(Lines, PlainLineBlendsAndRefusesEndsOffTheTarget) {
  Raster().flatColour = Pack(31, 63, 31);
  DrawLineBlend(2, -1, 5, 8);
  DrawLineBlend(2, 3, 5, H);
  DrawLineBlend(-1, 3, 5, 8);
  EXPECT_EQ(Covered(), 0);
  DrawLineBlend(2, 2, 2, 8);
  EXPECT_EQ(At(2, 4), Pack(15, 31, 15));
  DrawLineBlend(1, 12, 9, 12);  // horizontal: one row
  EXPECT_EQ(At(5, 12), Pack(15, 31, 15));
}

TEST_F(Lines, ClippedLineSkipsPixelsOutsideItsRectangle) {
  Raster().flatColour = 0xFFFF;
  DrawLineClipped(-5, 0, 20, 0, 2, 0, 6, 4);
  for (int x = 0; x < W; ++x) EXPECT_EQ(At(x, 0), (x >= 2 && x < 6) ? 0xFFFF : 0) << x;
}

using Rects = RasterTarget;

TEST_F(Rects, ShadeDarkensToFiveEighthsAndHoldsTheChannels) {
  for (auto& p : pixels) p = 0xFFFF;
  Raster().flatColour = 0;
  ShadeRectangle(2, 2, 4, 4);
  EXPECT_EQ(At(2, 2), Pack(18, 38, 18));
  EXPECT_EQ(At(4, 4), 0xFFFF);
  Raster().flatColour = 0xFFFF;  // (31 + 31) >> 1 * 1.25 would pass 31
  ShadeRectangle(0, 0, 1, 1);
  EXPECT_EQ(At(0, 0), 0xFFFF);
  Raster().flatColour = 0x1111;
  FillRectangle(-3, -3, 2, 2);
  EXPECT_EQ(At(1, 1), 0x1111);
  EXPECT_EQ(At(2, 1), 0xFFFF);
}

}  // namespace
