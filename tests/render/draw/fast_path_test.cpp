// The fast way of drawing a model (each vertex projected once a view, runs
// of polygons outside the view and back faces rejected in bulk, polygons
// that cover no pixel not walked) against the plain way (every polygon
// clipped and projected on its own): the same pixels and the same depths,
// for every polygon routine, from cameras inside, above and around a model.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "game/render/draw/draw_model.h"
#include "game/render/draw/polygon_setup.h"
#include "game/render/math/view_state.h"
#include "game/world/model/hole_model_reader.h"
#include "game/world/model/publish.h"
#include "tests/render/testkit/terrain_scene.h"

namespace {

// The generated terrain, with a group of four- to seven-cornered polygons
// standing on it at every angle, and a vertex count that leaves the last
// block of projected vertices part-filled.
SceneSpec MixedSpec() {
  SceneSpec s = TerrainSpec(9, 0);
  SpecGroup rocks;
  rocks.name = "rocks";
  rocks.textured = true;
  rocks.texture = "fairtex";
  for (int r = 0; r < 40; ++r) {
    const float cx = -50 + (r * 37) % 100, cz = 10 - (r * 53) % 300, lean = 0.3f * static_cast<float>(r % 7);
    const int corners = 4 + r % 4, base = static_cast<int>(s.vertices.size());
    SpecPolygon p;
    for (int k = 0; k < corners; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(corners) * ((r & 1) ? 1.0f : -1.0f);
      const float across = 3.0f * std::cos(a), up = 3.0f * std::sin(a);
      s.vertices.push_back(
          {cx + across * std::cos(lean), TerrainHeight(cx, cz) + 3 + up, cz + across * std::sin(lean)});
      s.intensity.push_back(static_cast<uint8_t>(40 + 30 * k));
      s.uv.push_back(static_cast<float>(k) * 9.5f);
      s.uv.push_back(static_cast<float>(r) * 3.25f);
      p.vertices.push_back(base + k);
      p.texCoords.push_back(base + k);
    }
    rocks.polygons.push_back(p);
  }
  s.groups.push_back(rocks);
  // Texture coordinates for the terrain's vertices too, so every corner has its own.
  while (s.uv.size() < 2 * s.vertices.size()) s.uv.insert(s.uv.begin(), 0.5f);
  return s;
}

struct Picture {
  std::vector<uint16_t> pixels;
  std::vector<float> depth;
};

class FastDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    const Bytes set = SceneTextureSet();
    ASSERT_TRUE(TextureReadSet(&textures, set.data(), set.size(), true));
    const SceneSpec spec = MixedSpec();
    ASSERT_NE(spec.vertices.size() % 8, 0u);
    const Bytes hole = WriteHoleModel(spec, 3);
    ASSERT_TRUE(ReadHoleModel(hole.data(), hole.size(), 3, textures, &model, nullptr));
    vp = ViewportNew();
    ViewportConfigure(&vp, 240, 321, 1.0f);
    ViewportSetCentre(&vp, 0, 0);
    target.assign(240 * 321, 0);
    ContextInit(&ctx, &textures, &vp);
    ContextSetTarget(&ctx, target.data(), 240, 321, 16);
    ContextAllocZBuffer(&ctx);
    ContextSelectTexture2(&ctx, 0);
    ctx.lightOriginX = -60;
    ctx.lightOriginZ = -300;
    ctx.lightExtentX = 120;
    ctx.lightExtentZ = 320;
  }
  Picture Draw(int mode, int flags, bool plain) {
    std::fill(target.begin(), target.end(), 0x1234);
    ContextClearZBuffer(&ctx);
    ContextSetMode(&ctx, mode, flags);
    SetupClipPathOnly(plain);
    PublishModel(&model);
    DrawModel(&ctx, &model);
    SetupClipPathOnly(false);
    return {target, ctx.zbuffer};
  }
  TextureTable textures;
  SceneModel model;
  Viewport vp;
  RenderContext ctx;
  std::vector<uint16_t> target;
};

TEST_F(FastDrawing, DrawsWhatThePlainWayDrawsForEveryRoutine) {
  struct Look {
    Vec3 eye, at;
  };
  const Look looks[] = {
      {{0, 12, 30}, {0, 0, -120}},     // down the hole, the far end in one row
      {{0, 400, -140}, {0, 0, -141}},  // from high above: the whole model inside
      {{10, 4, -150}, {-80, 2, -60}},  // low, across the model: many polygons cut
      {{-70, 6, 40}, {60, -2, -300}},  // from outside a corner, diagonally
      {{30, 3, -250}, {30, 5, 50}},    // looking back up the hole
      {{0, 2, -140}, {0, 60, -141}},   // looking up: almost everything behind
  };
  const int routines[][2] = {{1, 0}, {1, 1}, {1, 17}, {2, 2}, {2, 3}, {2, 67}, {2, 35}, {2, 195}, {2, 323}};
  for (size_t l = 0; l < std::size(looks); ++l) {
    CameraSet(&vp.camera, looks[l].eye, looks[l].eye + Vec3{0, 10, 0}, looks[l].at);
    for (const auto& r : routines) {
      SCOPED_TRACE(testing::Message() << "look " << l << ", mode " << r[0] << ", flags " << r[1]);
      const Picture fast = Draw(r[0], r[1], false);
      const Picture plain = Draw(r[0], r[1], true);
      EXPECT_TRUE(fast.pixels == plain.pixels);
      EXPECT_EQ(std::memcmp(fast.depth.data(), plain.depth.data(), plain.depth.size() * sizeof(float)), 0);
    }
  }
}

// Every polygon the filler is handed, corner by corner.
std::vector<std::vector<ScreenVertex>> g_handed;
void RecordPolygon(const ScreenVertex* v, int n) { g_handed.emplace_back(v, v + n); }

bool SameCorners(const std::vector<ScreenVertex>& a, const std::vector<ScreenVertex>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(ScreenVertex)) == 0;
}

// True when `part` is `whole` with some polygons left out, the rest in order.
bool InOrderWithin(const std::vector<std::vector<ScreenVertex>>& part,
                   const std::vector<std::vector<ScreenVertex>>& whole) {
  size_t k = 0;
  for (const auto& p : whole)
    if (k < part.size() && SameCorners(part[k], p)) ++k;
  return k == part.size();
}

TEST_F(FastDrawing, HandsTheFillerThePolygonsInTheModelsOrder) {
  // Cut polygons are drawn at once, uncut triangles wait to go to the filler
  // together: what waits must be drawn before anything that follows it.
  CameraSet(&vp.camera, {10, 4, -150}, {10, 14, -150}, {-80, 2, -60});
  std::vector<std::vector<ScreenVertex>> handed[2];
  ContextSetMode(&ctx, kModeTextured, kFlagsLit);
  ctx.filler = RecordPolygon;
  PublishModel(&model);
  BeginView(vp, vp.camera);
  for (const bool plain : {false, true}) {
    SetupClipPathOnly(plain);
    g_handed.clear();
    for (const PolygonGroup& g : model.groups) SetupVertexLight(&ctx, g.firstPolygon, g.polygonCount);
    SetupClipPathOnly(false);
    handed[plain] = g_handed;
  }
  ASSERT_GT(handed[0].size(), 40u);
  EXPECT_TRUE(InOrderWithin(handed[0], handed[1]));
}

}  // namespace
