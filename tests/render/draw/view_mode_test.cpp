// Camera placement by view mode and the overhead map picture.
#include <gtest/gtest.h>

#include "game/render/draw/overhead_map.h"
#include "game/render/draw/view_mode.h"
#include "game/render/draw/view_size.h"
#include "game/render/raster/fillers.h"
#include "game/world/model/publish.h"
#include "tests/render/testkit/terrain_scene.h"

namespace {

// Every test here starts from scene 12 loaded by LoadScene(&s, 12, 0) and a ViewPlacement built in
// SetUp, so each test can change either one without affecting the others.
class ViewModes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ASSERT in SetUp stops the test when the scene does not load, so no placement is tried on
    // an empty course.
    ASSERT_TRUE(LoadScene(&s, 12, 0));
    in.ball = {0, TerrainHeight(0, 0), 0};
    in.aim = {0, TerrainHeight(0, -100), -100};
    // The pin is given at height 0 rather than at the terrain height.
    in.pin = {kPinX, 0, kPinZ};
    // The clamp box runs over x -10..10, y 0..30 and z -50..50, and the mode 9 checks below
    // compare against its z maximum of 50 and y minimum of 0.
    in.clampMin = {-10, 0, -50};
    in.clampMax = {10, 30, 50};
    in.preset = PresetCamera(s.course);
    in.holeMin = s.course.boxMin;
    in.holeMax = s.course.boxMax;
  }
  LoadedScene s;
  ViewPlacement in{};
};

// With the flag set, modes 1, 2, 3 and 9 all become 7, while mode 4 keeps its number. With the
// flag clear, every mode passes through unchanged, and PlaceCamera refuses mode 8.
TEST_F(ViewModes, GreenTurnsThePlayerViewsIntoModeSeven) {
  for (int m : {1, 2, 3, 9}) {
    EXPECT_EQ(EffectiveViewMode(m, true), 7);
    EXPECT_EQ(EffectiveViewMode(m, false), m);
  }
  EXPECT_EQ(EffectiveViewMode(4, true), 4);
  EXPECT_FALSE(PlaceCamera(&s.viewport, 8, in));
}

TEST_F(ViewModes, ModeOneStandsBehindAndAboveTheBall) {
  ASSERT_TRUE(PlaceCamera(&s.viewport, 1, in));
  const Camera& c = s.viewport.camera;
  EXPECT_NEAR(c.eye.x, 0, 1e-3);
  EXPECT_GT(c.eye.z, 11.0f);  // moved back 12 along the back axis
  EXPECT_GT(c.eye.y, in.ball.y + 4.5f);
  // back points against the viewing direction (the default camera looks down -z with back
  // (0,0,1)), so a back.y under 0.1 means the view is close to level.
  EXPECT_LT(c.back.y, 0.1f);
  ASSERT_TRUE(PlaceCamera(&s.viewport, 9, in));
  EXPECT_LE(s.viewport.camera.eye.z, 50.0f);
  EXPECT_GE(s.viewport.camera.eye.y, 0.0f);
}

TEST_F(ViewModes, EyeIsKeptAboveTheGround) {
  Camera c{};
  const float ground = TerrainHeight(10, -50);
  // The arguments are the eye, the up reference point and the target. The eye starts 3 below the
  // ground, and the test expects it lifted 3.5 to ground + 0.5, with the target dropping by three
  // times that lift: ground - 3 - 10.5.
  CameraSet(&c, Vec3{10, ground - 3, -50}, Vec3{10, ground + 10, -50}, Vec3{10, ground - 3, -80});
  KeepEyeAboveGround(&c);
  EXPECT_NEAR(c.eye.y, ground + 0.5f, 1e-4);
  EXPECT_NEAR(c.target.y, ground - 3 - 3 * 3.5f, 1e-3);
  Camera off{};
  CameraSet(&off, Vec3{500, -10, 0}, Vec3{500, 0, 0}, Vec3{500, -10, -10});
  KeepEyeAboveGround(&off);
  EXPECT_EQ(off.eye.y, -10.0f);  // no ground under it: unchanged
}

TEST_F(ViewModes, TopAndLandingViewsShowWhatTheyShould) {
  // Project works from the view that BeginView sets up, so BeginView runs after each placement.
  // Mode 4 must put the ball and the aim point in front of the eye (r > 0) and inside the 240 by
  // 320 screen.
  ASSERT_TRUE(PlaceCamera(&s.viewport, 4, in));
  BeginView(s.viewport, s.viewport.camera);
  for (Vec3 p : {in.ball, in.aim}) {
    const Projected q = Project(p);
    EXPECT_GT(q.r, 0);
    EXPECT_GE(q.sx, 0);
    EXPECT_LT(q.sx, 240);
    EXPECT_GE(q.sy, 0);
    EXPECT_LT(q.sy, 320);
  }
  // Mode 6 is only held to the screen's vertical range for the box corners and the pin, so these
  // points may lie left or right of the screen.
  ASSERT_TRUE(PlaceCamera(&s.viewport, 6, in));
  BeginView(s.viewport, s.viewport.camera);
  for (Vec3 p : {s.course.boxMin, s.course.boxMax, in.pin}) {
    const Projected q = Project(p);
    EXPECT_GT(q.r, 0);
    EXPECT_GE(q.sy, 0);
    EXPECT_LT(q.sy, 320);
  }
  const Camera preset = PresetCamera(s.course);
  EXPECT_TRUE(preset.eye == (Vec3{0, 100, -10}));
  EXPECT_TRUE(preset.target == (Vec3{0, 0, -75}));
}

TEST_F(ViewModes, NearCupViewHidesTheListedSurfaces) {
  // Group 0 gets surface type 9 and group 1 gets type 1. Only the type 9 group is hidden, and
  // passing false clears that flag again.
  s.course.groups[0].surfaceType = 9;
  s.course.groups[1].surfaceType = 1;
  SetNearCupGroupsHidden(&s.course, true);
  EXPECT_TRUE(s.course.groups[0].flags & kGroupHidden);
  EXPECT_FALSE(s.course.groups[1].flags & kGroupHidden);
  SetNearCupGroupsHidden(&s.course, false);
  EXPECT_FALSE(s.course.groups[0].flags & kGroupHidden);
}

TEST_F(ViewModes, OverheadMapFitsTheCourseAndRestoresTheContext) {
  const Camera before = s.viewport.camera;
  // The test expects mode 1 and flags 17 after the map is made, which it takes as the values set
  // here.
  ContextSetMode(&s.ctx, kModeFlat, kFlagDepth | kFlagHalf);
  OverheadMap map;
  // The 80 by 200 size is an upper bound. The map must fit inside it, be more than 150 rows high,
  // and hold exactly width × height pixels.
  ASSERT_TRUE(MakeOverheadMap(&s.ctx, &s.course, 80, 200, &map));
  EXPECT_EQ(map.width, map.right - map.left);
  EXPECT_LE(map.width, 80);
  EXPECT_LE(map.height, 200);
  EXPECT_GT(map.height, 150);
  EXPECT_EQ(map.pixels.size(), static_cast<size_t>(map.width * map.height));
  EXPECT_NEAR(map.camera.back.y, 1.0f, 1e-4);  // straight down
  EXPECT_EQ(s.ctx.mode, 1);
  EXPECT_EQ(s.ctx.flags, 17);
  EXPECT_TRUE(s.viewport.camera.eye == before.eye);
}

TEST(ViewSizes, SettingsAndTheTargetTheyGive) {
  ViewSize cur, out;
  // Setting 6 gives a width of 300 with surface scale 2. Setting 11, read from that result, keeps
  // width 300 and sets window scale 2. Setting 4 is refused.
  ASSERT_TRUE(ViewSizeForSetting(6, cur, &out));
  EXPECT_EQ(out.width, 300);
  EXPECT_EQ(out.surfaceScale, 2.0f);
  ASSERT_TRUE(ViewSizeForSetting(11, out, &cur));
  EXPECT_EQ(cur.width, 300);
  EXPECT_EQ(cur.windowScale, 2);
  EXPECT_FALSE(ViewSizeForSetting(4, cur, &out));
  Viewport vp = ViewportNew();
  RenderContext ctx;
  ContextInit(&ctx, nullptr, &vp);
  std::vector<uint16_t> px(240 * 296), other(240 * 296);
  ASSERT_TRUE(ViewSizeForSetting(1, cur, &out));
  ConfigureView(&ctx, &vp, px.data(), out);
  // For setting 1 the test expects focal 240 and cy 148, which is half of the 296 rows. The depth
  // buffer has 297 rows, one more than the pixel buffer.
  EXPECT_EQ(vp.focal, 240.0f);
  EXPECT_EQ(vp.cy, 148.0f);
  EXPECT_EQ(ctx.zbuffer.size(), 240u * 297u);
  // Kind 3 takes the given pixels and kind 2 returns to the surface pixels. Kind 7 is refused and
  // leaves the current target as it was.
  ContextSelectTarget(&ctx, 3, other.data());
  EXPECT_EQ(Raster().target.pixels, other.data());
  ContextSelectTarget(&ctx, 2, nullptr);
  EXPECT_EQ(Raster().target.pixels, px.data());
  EXPECT_FALSE(ContextSelectTarget(&ctx, 7, other.data()));
  EXPECT_EQ(Raster().target.pixels, px.data());
}

TEST(ViewSize, TargetKindsWithoutPixelsAreRefusedAndNothingIsWrittenThroughNull) {
  Viewport vp = ViewportNew();
  RenderContext ctx;
  ContextInit(&ctx, nullptr, &vp);
  ViewSize out;
  ASSERT_TRUE(ViewSizeForSetting(2, ViewSize{}, &out));
  // The buffers start at zero, so any white pixel found later can only have been drawn by the
  // filler.
  std::vector<uint16_t> px(240 * 321, 0), second(240 * 321, 0);
  ConfigureView(&ctx, &vp, px.data(), out);
  ContextSetMode(&ctx, kModeFlat, kNoFlags);
  ContextSetFlatColour(&ctx, 0xFFFF);
  // The corners (10,10), (10,100) and (100,10) enclose pixel (20,20), at index 20 × 240 + 20.
  // Checking that one pixel shows which buffer the filler drew into.
  const ScreenVertex tri[3] = {
      {10, 10, 1, 0, 0, 0, 0, 0, 0}, {10, 100, 1, 0, 0, 0, 0, 0, 0}, {100, 10, 1, 0, 0, 0, 0, 0, 0}};

  // No second buffer yet: kind 1 and a null kind 3 leave the target alone.
  EXPECT_FALSE(ContextSelectTarget(&ctx, 1, nullptr));
  EXPECT_FALSE(ContextSelectTarget(&ctx, 3, nullptr));
  EXPECT_EQ(Raster().target.pixels, px.data());
  ctx.filler(tri, 3);
  EXPECT_EQ(px[20 * 240 + 20], 0xFFFF);

  // With one, kind 1 draws into it, and kind 0 goes back to the surface.
  ContextSetSecondBuffer(&ctx, second.data());
  ASSERT_TRUE(ContextSelectTarget(&ctx, 1, nullptr));
  ctx.filler(tri, 3);
  EXPECT_EQ(second[20 * 240 + 20], 0xFFFF);
  ASSERT_TRUE(ContextSelectTarget(&ctx, 0, nullptr));
  EXPECT_EQ(Raster().target.pixels, px.data());

  // A target whose pixels are null (set so directly) draws nothing.
  ContextSetTargetPixels(&ctx, nullptr);
  // Nothing is asserted from here on. The filler and the three fillers called directly must return
  // without writing, since no pixels are selected.
  ctx.filler(tri, 3);
  ContextSetFlatColour(&ctx, 0);
  for (void (*f)(const ScreenVertex*, int) : {FillFlat, FillBilinearLit, FillWater}) f(tri, 3);
}

}  // namespace
