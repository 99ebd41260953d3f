// Course drawing: back faces, hidden groups, the sky strip, the putting grid.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/media/hash/name_hash.h"
#include "game/render/draw/draw_model.h"
#include "game/render/draw/green_grid.h"
#include "game/render/draw/polygon_setup.h"
#include "game/render/draw/sky_strip.h"
#include "game/render/raster/colour.h"
#include "game/render/raster/fillers.h"
#include "game/world/model/ground_query.h"
#include "game/world/model/hole_model_reader.h"
#include "game/world/model/publish.h"
#include "tests/render/testkit/terrain_scene.h"

namespace {

class OneQuad : public ::testing::Test {
 protected:
  // A unit quad in the plane z = -5 facing +z (towards the default eye) or away.
  void Load(bool facing, bool collinear = false) {
    SceneSpec s;
    s.vertices = {{-1, -1, -5}, {1, -1, -5}, {1, 1, -5}, {-1, 1, -5}, {-1, 0, -5}, {0, 0, -5}, {1, 0, -5}};
    SpecGroup g{"fair", false, "", true, {255, 255, 255}, 0, {}};
    if (collinear)
      g.polygons = {{{4, 5, 6}, {}}};
    else
      g.polygons = {{facing ? std::vector<int>{0, 1, 2, 3} : std::vector<int>{3, 2, 1, 0}, {}}};
    s.groups = {g};
    const Bytes b = WriteHoleModel(s, 1);
    ASSERT_TRUE(ReadHoleModel(b.data(), b.size(), 1, textures, &model, nullptr));
    model.groups[0].flatColour = 0xFFFF;
    PublishModel(&model);
  }
  void SetUp() override {
    vp = ViewportNew();
    ViewportConfigure(&vp, 64, 64, 1.0f);
    ViewportSetCentre(&vp, 0, 0);
    pixels.assign(64 * 64, 0);
    ContextInit(&ctx, &textures, &vp);
    ContextSetTarget(&ctx, pixels.data(), 64, 64, 16);
    ContextAllocZBuffer(&ctx);
    ContextSetMode(&ctx, kModeFlat, kNoFlags);
  }
  int Drawn() const {
    int n = 0;
    for (uint16_t p : pixels) n += p != 0;
    return n;
  }
  TextureTable textures;
  SceneModel model;
  Viewport vp;
  RenderContext ctx;
  std::vector<uint16_t> pixels;
};

TEST(Context, StartsAsTheGameExpectsAndHandsStateOff) {
  TextureTable t;
  const Bytes set = WriteTextureSet(22, {Checker("a", 2, 1, 0x0101, 0x0202)});
  ASSERT_TRUE(TextureReadSet(&t, set.data(), set.size(), false));
  Viewport vp = ViewportNew();
  RenderContext c;
  ContextInit(&c, &t, &vp);
  EXPECT_EQ(c.mode, 2);
  EXPECT_EQ(c.flags, 3);
  EXPECT_EQ(c.spriteMode, 0);
  EXPECT_EQ(c.slot1Index, -1);
  EXPECT_EQ(c.slot2Index, -1);
  EXPECT_EQ(c.nearLimit, 0.05f);
  EXPECT_EQ(c.farValue, 300.0f);
  EXPECT_EQ(c.setup, SetupKind::kTextured);
  EXPECT_EQ(c.filler, nullptr);
  ContextSelectTexture1(&c, -1);
  EXPECT_EQ(Raster().slot1.pixels, nullptr);
  ContextSelectSpriteTexture(&c, 0);
  EXPECT_EQ(Raster().slot1.pixels, t.entries[0].texels.data());
  EXPECT_EQ(Raster().transparent, 0x0101);
  ContextSetFlatColour(&c, 0x4321);
  EXPECT_EQ(Raster().flatColour, 0x4321);
}

TEST_F(OneQuad, FrontFacesAreDrawnBackFacesAreNot) {
  Load(true);
  DrawModel(&ctx, &model);
  EXPECT_GT(Drawn(), 100);
  std::fill(pixels.begin(), pixels.end(), 0);
  Load(false);
  DrawModel(&ctx, &model);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(OneQuad, CollinearTriangleIsNeverDrawn) {
  Load(true, true);
  BeginView(vp, vp.camera);
  EXPECT_FALSE(FrontFacing(model.polygons[0]));
  DrawModel(&ctx, &model);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(OneQuad, HiddenGroupCostsNothing) {
  Load(true);
  model.groups[0].flags |= kGroupHidden;
  DrawModel(&ctx, &model);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(OneQuad, UntexturedGroupUnderTheTexturedModeIsFlatWithDepth) {
  Load(true);
  ContextSetMode(&ctx, kModeTextured, kFlagsLit);
  DrawModel(&ctx, &model);
  EXPECT_EQ(pixels[32 * 64 + 32], 0xFFFF);
  EXPECT_GT(ctx.zbuffer[32 * 64 + 32], 0.0f);
  EXPECT_EQ(ctx.flags, 67);
}

TEST_F(OneQuad, DrawingAGroupClearsWaterAndSetsVertexLightAfterwards) {
  const Bytes set = WriteTextureSet(22, {Checker("tex", 4, 1, Pack(20, 40, 20), Pack(20, 40, 20))});
  ASSERT_TRUE(TextureReadSet(&textures, set.data(), set.size(), false));
  Load(true);
  model.groups[0].texture = 0;
  struct Case {
    const char* name;
    int before, after;
  };
  for (const Case c : {Case{"fair", 67, 67},
                       {"water", 67, 67},
                       {"green", 67, 67},
                       {"fair", 3, 67},
                       {"water", 323, 67},
                       {"green", 3, 67}}) {
    SCOPED_TRACE(c.name);
    model.groups[0].nameHash = NameHash(c.name);
    ContextSetMode(&ctx, kModeTextured, c.before);
    DrawGroup(&ctx, model, model.groups[0]);
    EXPECT_EQ(ctx.flags, c.after) << c.before;
    EXPECT_EQ(ctx.filler, FillBilinearLit);
  }
}

TEST_F(OneQuad, GroupWithAnUnknownTextureIsSkipped) {
  Load(true);
  model.groups[0].texture = 3;  // the table is empty
  ContextSetMode(&ctx, kModeTextured, kFlagsLit);
  DrawModel(&ctx, &model);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(OneQuad, LightMapAndSecondTextureSetupsReadSlotTwo) {
  const Bytes set =
      WriteTextureSet(22, {Checker("tex", 4, 1, Pack(20, 40, 20), Pack(20, 40, 20)), Checker("map", 4, 1, 31, 31)});
  ASSERT_TRUE(TextureReadSet(&textures, set.data(), set.size(), false));
  Load(true);
  model.groups[0].texture = 0;
  ctx.lightOriginX = -1;
  ctx.lightOriginZ = -10;
  ctx.lightExtentX = 2;
  ctx.lightExtentZ = 10;
  ContextSelectTexture2(&ctx, 1);
  ContextSetMode(&ctx, kModeTextured, kFlagsLightMapped);  // nearest lit, intensity from the light map: 31 * 8
  DrawModel(&ctx, &model);
  EXPECT_EQ(pixels[32 * 64 + 32], static_cast<uint16_t>(Half(Pack(20, 40, 20)) + LightAddend((248 << 10) | 0x3FF)));
  ContextClearZBuffer(&ctx);
  ContextSetMode(&ctx, kModeTextured, kFlagsTwoTextures);  // half of each texture
  DrawModel(&ctx, &model);
  EXPECT_EQ(pixels[32 * 64 + 32], static_cast<uint16_t>(Half(Pack(20, 40, 20)) + Half(31)));
}

TEST_F(OneQuad, GridLinesAreClippedAndDrawn) {
  ContextSetFlatColour(&ctx, 0xFFFF);
  BeginView(vp, vp.camera);
  ctx.grid.count = 2;
  ctx.grid.points[0] = {-1, 0, -5};
  ctx.grid.points[1] = {1, 0, -5};
  ctx.grid.points[2] = {-1, -1, -5};
  ctx.grid.points[3] = {1, -1, -5};
  DrawGreenGrid(&ctx);
  EXPECT_GT(Drawn(), 20);
  for (int i = 0; i < 4; ++i) ctx.grid.points[i].z = 50;  // behind the eye: clipped away
  std::fill(pixels.begin(), pixels.end(), 0);
  DrawGreenGrid(&ctx);
  EXPECT_EQ(Drawn(), 0);
}

// A 480 x 190 "mountain" strip whose every texel differs and none is 0.
bool LoadStrip(TextureTable* t) {
  SpecImage strip{"mountain", 480, 190, {}, {}};
  for (int y = 0; y < 190; ++y)
    for (int x = 0; x < 480; ++x) strip.pixels.push_back(static_cast<uint16_t>(x * 131 + y * 7 + 1));
  const Bytes set = WriteTextureSet(22, {strip});
  return TextureReadSet(t, set.data(), set.size(), false);
}

// A 240 x 320 target the strip is drawn into.
struct StripView {
  TextureTable t;
  std::vector<uint16_t> px = std::vector<uint16_t>(240 * 320, 0);
  Viewport vp = ViewportNew();
  RenderContext ctx;
  bool Open() {
    if (!LoadStrip(&t)) return false;
    ContextInit(&ctx, &t, &vp);
    ContextSetTarget(&ctx, px.data(), 240, 320, 16);
    return true;
  }
};

TEST(SkyStrip, HeadingPicksTheColumns) {
  EXPECT_EQ(SkyStartColumn(Vec3{0, 0, 1}), 0);
  EXPECT_EQ(SkyStartColumn(Vec3{0, 0, -1}), 240);
  EXPECT_EQ(SkyStartColumn(Vec3{-0.0f, 0, -1}), 240);
  EXPECT_EQ(SkyStartColumn(Vec3{1, 0, 0}), 360);

  StripView view;
  ASSERT_TRUE(view.Open());
  const TextureTable& t = view.t;
  std::vector<uint16_t>& px = view.px;
  RenderContext& ctx = view.ctx;
  Camera cam{};
  CameraSet(&cam, Vec3{0, 0, 0}, Vec3{0, 10, 0}, Vec3{0, -0.5f, -10});
  DrawSkyStrip(&ctx, cam, 0);
  auto texel = [&t](int row, int col) { return t.entries[0].texels[static_cast<size_t>(row * 480 + col)]; };
  EXPECT_EQ(px[319 * 240 + 0], texel(0, 240));
  EXPECT_EQ(px[130 * 240 + 239], texel(189, 479));
  // Not looking down: the upright strip above, its last row meeting the
  // mirrored copy's first.
  EXPECT_EQ(px[129 * 240], texel(189, 240));
  EXPECT_EQ(px[0], texel(60, 240));
  // Looking steeply down: the top rows show the strip from row k on.
  CameraSet(&cam, Vec3{0, 0, 0}, Vec3{0, 10, 0}, Vec3{0, -2.5f, 1});
  DrawSkyStrip(&ctx, cam, 0);
  EXPECT_EQ(px[0], texel(13, 0));  // k = |int(-2.5)| * 6.5 = 13; heading +z
  EXPECT_EQ(px[176 * 240 + 5], texel(189, 5));
}

TEST(SkyStrip, ARowWrapsRoundTheStripWhereverItStarts) {
  StripView view;
  ASSERT_TRUE(view.Open());
  const TextureTable& t = view.t;
  std::vector<uint16_t>& px = view.px;
  RenderContext& ctx = view.ctx;
  // Headings starting at column 0, 7, 360 (the row wraps mid-way) and 479.
  for (const Vec3 d : {Vec3{0, 0, 1}, Vec3{-0.1f, 0, 1}, Vec3{1, 0, 0}, Vec3{0.02f, 0, 1}}) {
    Camera cam{};
    CameraSet(&cam, Vec3{0, 0, 0}, Vec3{0, 10, 0}, d);
    DrawSkyStrip(&ctx, cam, 0);
    const int start = SkyStartColumn(d);
    for (int x = 0; x < 240; ++x)
      ASSERT_EQ(px[319 * 240 + x], t.entries[0].texels[static_cast<size_t>((start + x) % 480)]) << start << " " << x;
  }
}

TEST(SkyStrip, ThePanoramaMovesDownWholeToTheRowItMustReach) {
  StripView view;
  ASSERT_TRUE(view.Open());
  auto texel = [&view](int row, int col) { return view.t.entries[0].texels[static_cast<size_t>(row * 480 + col)]; };
  struct Case {
    float dy;         // of target - eye, looking along +z (strip column x is screen column x)
    int footAtLeast;  // -1: none
    int rows;         // of the upright copy
    int row0;         // strip row in screen row 0
  };
  // Level: the foot at 129 reaches 150 (strip rows 39..189) or stays; a
  // foot far down runs past the strip's first row and goes on mirrored
  // (row 0 shows strip row |189 - 250|); looking steeply down (k = 13) the
  // foot at 176 stays above a lower horizon row.
  for (const Case c : {Case{0.0f, -1, 130, 60},
                       {0.0f, 150, 151, 39},
                       {0.0f, 100, 130, 60},
                       {0.0f, 250, 251, 61},
                       {-2.5f, 170, 177, 13},
                       {-2.5f, 200, 201, 11}}) {
    SCOPED_TRACE(testing::Message() << c.dy << " " << c.footAtLeast);
    Camera cam{};
    CameraSet(&cam, Vec3{0, 0, 0}, Vec3{0, 10, 0}, Vec3{0, c.dy, 1});
    EXPECT_EQ(DrawSkyStrip(&view.ctx, cam, 0, c.footAtLeast), c.rows);
    EXPECT_EQ(view.px[0], texel(c.row0, 0));
    EXPECT_EQ(view.px[static_cast<size_t>(c.rows - 1) * 240 + 7], texel(189, 7));  // the foot
  }
}

TEST(SkyStrip, EveryRowOfEveryViewIsSky) {
  TextureTable t;
  ASSERT_TRUE(LoadStrip(&t));
  auto texel = [&t](int row, int col) { return t.entries[0].texels[static_cast<size_t>(row * 480 + col)]; };
  struct Case {
    int height;
    float dy;  // of target - eye, looking along -z
  };
  // Level, uphill, just short of steep, steep, very steep (k = 130 leaves a
  // gap between the two copies), on the 296-row, 321-row and a taller view.
  for (const Case c : {Case{320, 0.0f},
                       {320, 3.0f},
                       {320, -0.89f},
                       {320, -2.5f},
                       {320, -20.0f},
                       {296, 0.5f},
                       {321, -25.0f},
                       {420, -1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.height << " " << c.dy);
    std::vector<uint16_t> px(240 * static_cast<size_t>(c.height), 0);  // no strip texel is 0
    Viewport vp = ViewportNew();
    RenderContext ctx;
    ContextInit(&ctx, &t, &vp);
    ContextSetTarget(&ctx, px.data(), 240, c.height, 16);
    Camera cam{};
    CameraSet(&cam, Vec3{0, 0, 0}, Vec3{0, 10, 0}, Vec3{0, c.dy, -10});
    DrawSkyStrip(&ctx, cam, 0);
    EXPECT_EQ(std::count(px.begin(), px.end(), 0), 0);
    // The mirrored rows stay where they are laid out; a short view loses
    // the rows past its bottom.
    if (c.dy > -0.9f || c.dy <= -10) {
      EXPECT_EQ(px[130 * 240], texel(189, 240));
    }
    const int last = std::min(c.height, 320) - 1;
    EXPECT_EQ(px[static_cast<size_t>(last) * 240], texel(319 - last, 240));
  }
}

TEST(GreenGridSampling, PointsLieOnTheGreen) {
  LoadedScene s;
  ASSERT_TRUE(LoadScene(&s, 12, 0));
  LookDownTheHole(&s);
  const Vec3 pin{kPinX, 0, kPinZ};
  SampleGreenGrid(&s.ctx, s.viewport.camera, &s.course, 5, pin);
  EXPECT_EQ(s.ctx.grid.count, 5);
  const int green = FindGroup(s.course, NameHash("green"));
  for (int i = 0; i < 25; ++i) {
    const Vec3 p = s.ctx.grid.points[i];
    GroundHit hit;
    ASSERT_TRUE(GroundQueryModel(s.course, p.x, p.z, green, &hit)) << i;
    EXPECT_NEAR(hit.point.y, p.y, 1e-4);
  }
  SampleGreenGrid(&s.ctx, s.viewport.camera, &s.course, 40, pin);
  EXPECT_EQ(s.ctx.grid.count, 31);  // 31 * 31 <= 1000
}

}  // namespace
