// The three billboard projections.
#include <gtest/gtest.h>

#include "game/media/hash/name_hash.h"
#include "game/render/objects/billboard.h"
#include "tests/render/testkit/scene_files.h"

namespace {

// Every test starts from the same state. There is a 240x320 16-bit target filled with 0x001F and a
// z-buffer. The only texture is "tree", at index 0. The camera is set, and BeginView has run. The
// view has to be begun after the viewport and camera are set, or sprites are projected with stale
// values.
class Billboard : public ::testing::Test {
 protected:
  void SetUp() override {
    const Bytes set = WriteTextureSet(22, {Checker("tree", 8, 2, 0xFFFF, 0x07E0)});
    ASSERT_TRUE(TextureReadSet(&textures, set.data(), set.size(), false));
    vp = ViewportNew();
    ViewportConfigure(&vp, 240, 320, 1.0f);
    ViewportSetCentre(&vp, 0, 0);
    CameraSet(&vp.camera, Vec3{0, 2, 0}, Vec3{0, 12, 0}, Vec3{0, 2, -100});
    // Drawn counts pixels that differ from this background, so a sprite pixel of exactly 0x001F
    // would go uncounted.
    pixels.assign(240 * 320, 0x001F);
    ContextInit(&ctx, &textures, &vp);
    ContextSetTarget(&ctx, pixels.data(), 240, 320, 16);
    ContextAllocZBuffer(&ctx);
    ContextSetMode(&ctx, kModeTextured, kFlagsLit);
    ContextSetSpriteMode(&ctx, kSpriteDepth);
    // Index 0 is the only texture read in SetUp.
    ContextSelectSpriteTexture(&ctx, 0);
    BeginView(vp, vp.camera);
  }
  int Drawn() const {
    int n = 0;
    for (uint16_t p : pixels) n += p != 0x001F;
    return n;
  }
  TextureTable textures;
  Viewport vp;
  RenderContext ctx;
  std::vector<uint16_t> pixels;
};

TEST_F(Billboard, NearTreesDisappearUnlessTheNearLimitIsLifted) {
  // Selecting the sprite texture takes its transparent colour from the top-left texel. Here that
  // is 0xFFFF, the checker's first colour.
  EXPECT_EQ(ctx.transparent, 0xFFFF);            // the top-left texel
  DrawPointSprite(&ctx, Vec3{0, 0, -15}, 2, 4);  // r = 1/15 > 0.05
  EXPECT_EQ(Drawn(), 0);
  DrawPointSprite(&ctx, Vec3{0, 0, -30}, 2, 4);
  const int far = Drawn();
  EXPECT_GT(far, 0);
  ContextSetSpriteMode(&ctx, kSpriteDepth | kSpriteNoNearLimit);
  DrawPointSprite(&ctx, Vec3{0, 0, -15}, 2, 4);
  // Drawn is cumulative. With the limit lifted, the near tree adds pixels on top of the far one,
  // so the count grows past far.
  EXPECT_GT(Drawn(), far);
  // There is no expectation here. The call only has to return without drawing or failing.
  DrawPointSprite(&ctx, Vec3{0, 0, 15}, 2, 4);  // behind the eye: nothing, even without the limit
}

// The sized sprite's rectangle is clamped between the limits' minimum of 3 and maximum of 4
// pixels. A ball of about 1 pixel grows to 3x3, and a near ball stops at 4 wide. A point behind
// the eye returns an empty rectangle.
TEST_F(Billboard, SizedSpriteIsHeldToTheCallersLimits) {
  ContextSetSpriteMode(&ctx, kSpriteKeyed | kSpriteNoNearLimit);
  const SpritePoint ball{{0, 0, -200}, 0.4f, 0.8f};  // about 1 pixel
  SpriteRect r = DrawSizedSprite(&ctx, ball, SpriteLimits{3, 3, 4, 4}, nullptr);
  EXPECT_EQ(r.right - r.left, 3);
  EXPECT_EQ(r.bottom - r.top, 3);
  const SpritePoint nearBall{{0, 1.5f, -3}, 0.4f, 0.8f};
  r = DrawSizedSprite(&ctx, nearBall, SpriteLimits{3, 3, 4, 4}, nullptr);
  EXPECT_EQ(r.right - r.left, 4);
  const SpritePoint behind{{0, 0, 5}, 0.4f, 0.8f};
  r = DrawSizedSprite(&ctx, behind, SpriteLimits{3, 3, 4, 4}, nullptr);
  EXPECT_EQ(r.right, r.left);
}

// A point less than one unit in front returns an empty rectangle. A sprite reaching past the left
// edge is clipped so that its rectangle starts at column 0.
TEST_F(Billboard, GroundSpriteNeedsOneUnitInFrontAndClipsAtTheEdges) {
  ContextSetSpriteMode(&ctx, kSpriteShadow | kSpriteNoNearLimit);
  const SpritePoint close{{0, 0, -0.5f}, 1, 1};
  SpriteRect r = DrawGroundSprite(&ctx, close, SpriteLimits{1, 1, 100, 100}, nullptr);
  EXPECT_EQ(r.right, r.left);
  const SpritePoint shadow{{0, 0, -10}, 1, 2};
  r = DrawGroundSprite(&ctx, shadow, SpriteLimits{1, 1, 100, 100}, nullptr);
  EXPECT_GT(r.right - r.left, 0);
  EXPECT_GT(r.bottom - r.top, 0);
  // Partly off the left edge: clipped to column 0.
  const SpritePoint edge{{-5.0f, 0, -10}, 1, 2};
  r = DrawGroundSprite(&ctx, edge, SpriteLimits{1, 1, 100, 100}, nullptr);
  EXPECT_EQ(r.left, 0);
}

}  // namespace
