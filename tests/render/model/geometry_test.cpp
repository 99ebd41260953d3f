// The plane rule, terrain texture coordinates, group transforms and the
// ground query.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/model/ground_query.h"
#include "game/world/model/publish.h"
#include "game/world/model/terrain_uv.h"

namespace {

// A model with the given vertices and one group per polygon list.
SceneModel Build(const std::vector<Vec3>& vs, const std::vector<std::vector<std::vector<int>>>& groups) {
  SceneModel m;
  int polys = 0, corners = 0;
  for (const auto& g : groups)
    for (const auto& p : g) {
      ++polys;
      corners += static_cast<int>(p.size());
    }
  EXPECT_TRUE(ModelAllocate(&m, ModelCounts{static_cast<int>(vs.size()), static_cast<int>(vs.size()), polys,
                                            static_cast<int>(groups.size()), corners, 0, 0}));
  for (size_t i = 0; i < vs.size(); ++i) m.vertices[i] = ModelVertex{vs[i].x, vs[i].y, vs[i].z, 255, {}};
  Vec3 mn{0, 0, 0}, mx{0, 0, 0};
  for (const auto& g : groups) {
    PolygonGroup pg{};
    pg.firstPolygon = static_cast<int>(m.polygons.size());
    for (const auto& p : g) {
      std::vector<VertexRef> refs;
      for (int v : p) refs.push_back({v, v});
      if (AddPolygon(&m, refs.data(), static_cast<int>(refs.size()), &mn, &mx)) pg.polygonCount++;
    }
    m.groups.push_back(pg);
  }
  m.boxMin = mn;
  m.boxMax = mx;
  return m;
}

TEST(PlaneRule, CollinearTriangleHasZeroNormal) {
  SceneModel m = Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{{0, 1, 2}}});
  ASSERT_EQ(m.polygons.size(), 1u);
  EXPECT_TRUE(m.planes[0].normal == (Vec3{0, 0, 0}));
}

TEST(PlaneRule, ThinBentTriangleGetsItsNormalFromTheWrapAroundTriple) {
  // A sliver of terrain: every turn is within the 0.999 window, yet the
  // triangle is not collinear, so it must face up and be ground.
  SceneModel m = Build({{0, 0, 0}, {10, 0, -0.2f}, {20, 0, 0}, {30, 0, 30}}, {{{0, 2, 1}}});
  ASSERT_EQ(m.polygons.size(), 1u);
  EXPECT_NEAR(m.planes[0].normal.y, 1, 1e-5);
  EXPECT_NEAR(m.planes[0].d, 0, 1e-6);
  PublishModel(&m);
  GroundHit hit;
  EXPECT_TRUE(GroundQuery(10, -0.1f, -1, &hit));
  EXPECT_NEAR(hit.point.y, 0, 1e-5);
}

TEST(PlaneRule, FirstBendingTripleGivesTheNormal) {
  // Corners 0-1-2 are collinear; 1-2-3 bends; normal faces +y for this order.
  SceneModel m = Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, -2}, {0, 0, -2}}, {{{0, 1, 2, 3, 4}}});
  EXPECT_NEAR(m.planes[0].normal.y, 1, 1e-6);
  EXPECT_NEAR(m.polygons[0].centre.x, 1.0f, 1e-6);
  EXPECT_NEAR(m.polygons[0].centre.z, -0.8f, 1e-6);
  EXPECT_NEAR(m.polygons[0].radiusSq, 1.0f + 1.2f * 1.2f, 1e-5);
  // Fewer than 3 or more than 16 corners: not added.
  SceneModel n = Build({{0, 0, 0}, {1, 0, 0}}, {{{0, 1}}});
  EXPECT_TRUE(n.polygons.empty());
}

TEST(TerrainUV, EightyRepeatsAcrossTheBox) {
  SceneModel m = Build({{0, 0, 0}, {10, 0, 0}, {0, 0, -20}}, {{{0, 2, 1}}});
  GenerateTerrainUV(&m, 0, 64, 32);
  EXPECT_FLOAT_EQ(m.texCoords[1].u, 64 * 80);
  EXPECT_FLOAT_EQ(m.texCoords[2].v, 0);
  EXPECT_FLOAT_EQ(m.texCoords[0].v, 32 * 80);
}

TEST(GroupTransform, MovesEachVertexOnceAndRecomputesPlanes) {
  // Two triangles sharing vertices 1 and 2.
  SceneModel m = Build({{0, 0, 0}, {1, 0, 0}, {0, 0, -1}, {1, 0, -1}}, {{{0, 1, 2}, {1, 3, 2}}});
  Transform t = UniformScale(TransformIdentity(), 0.5f);
  t.m[10] = 3;
  TransformGroup(&m, m.groups[0], t);
  EXPECT_TRUE(m.vertices[1].x == 0.5f && m.vertices[1].y == 3.0f);
  EXPECT_NEAR(m.planes[1].d, 3.0f, 1e-6);
}

class Ground : public ::testing::Test {
 protected:
  void SetUp() override {
    // A slope rising along +x over [0, 10] x [-10, 0], and a bridge over part of it.
    m = Build({{0, 0, 0}, {10, 5, 0}, {0, 0, -10}, {10, 5, -10}, {2, 8, -2}, {4, 8, -2}, {2, 8, -4}},
              {{{0, 1, 2}, {1, 3, 2}}, {{4, 5, 6}}});
    PublishModel(&m);
  }
  SceneModel m;
};

TEST_F(Ground, HitsGiveTheSurfaceAndMissesGiveNothing) {
  GroundHit hit;
  ASSERT_TRUE(GroundQuery(6, -7, -1, &hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-5);
  EXPECT_EQ(hit.group, 0);
  EXPECT_EQ(hit.polygon, 1);
  EXPECT_GT(hit.plane.normal.y, 0);
  EXPECT_FALSE(GroundQuery(11, -5, -1, &hit));
  EXPECT_FALSE(GroundQuery(5, 1, -1, &hit));
  ASSERT_TRUE(GroundQuery(0, 0, -1, &hit));  // a corner counts
  EXPECT_NEAR(hit.point.y, 0, 1e-6);
}

TEST(GroundEdges, EveryCornerOfAnOddlySizedModelIsGround) {
  // Extents whose cell size does not multiply back exactly in floats.
  for (float far : {7.7f, 7.4116998f, 0.3f, 1234.567f}) {
    const float near = -far / 3;
    SceneModel m = Build({{near, 0, near}, {far, 0, near}, {near, 0, far}, {far, 0, far}}, {{{0, 2, 1}, {1, 2, 3}}});
    GroundHit hit;
    for (float x : {near, far})
      for (float z : {near, far}) EXPECT_TRUE(GroundQueryModel(m, x, z, -1, &hit)) << far << " " << x << " " << z;
    EXPECT_FALSE(GroundQueryModel(m, std::nextafter(far, 1e9f), far, -1, &hit));
  }
}

TEST_F(Ground, HighestSurfaceUnlessRestrictedToAGroup) {
  GroundHit hit;
  ASSERT_TRUE(GroundQuery(2.5f, -2.5f, -1, &hit));
  EXPECT_EQ(hit.group, 1);
  EXPECT_NEAR(hit.point.y, 8, 1e-5);
  ASSERT_TRUE(GroundQuery(2.5f, -2.5f, 0, &hit));
  EXPECT_EQ(hit.group, 0);
  EXPECT_NEAR(hit.point.y, 1.25f, 1e-5);
  EXPECT_FALSE(GroundQuery(8, -8, 1, &hit));
  EXPECT_FALSE(GroundQuery(8, -8, 7, &hit));
}

TEST_F(Ground, FollowsTheModelAfterItChanges) {
  Transform t = TransformIdentity();
  t.m[10] = 10;  // lift the bridge
  TransformGroup(&m, m.groups[1], t);
  GroundHit hit;
  ASSERT_TRUE(GroundQuery(2.5f, -2.5f, -1, &hit));
  EXPECT_NEAR(hit.point.y, 18, 1e-5);
}

}  // namespace
