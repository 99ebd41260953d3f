// Clipping against the frustum side planes through the vertex pool.
#include <gtest/gtest.h>

#include <cmath>

#include "game/render/math/clip.h"

namespace {

// Each test gets a 240 by 320 viewport centred at 0,0 with the default camera. BeginView is called
// here because the side planes used by the clipper come from it.
class Clip : public ::testing::Test {
 protected:
  void SetUp() override {
    vp_ = ViewportNew();
    ViewportConfigure(&vp_, 240, 320, 1.0f);
    ViewportSetCentre(&vp_, 0, 0);
    vp_.camera = CameraDefault();  // eye (0, 0, 4) looking down -z
    BeginView(vp_, vp_.camera);
  }
  // The pool is reset and each corner becomes a fresh pool vertex with every attribute set to 0.
  // The list is kClipPoolSize long, so no more corners than that may be passed.
  int ClipCorners(const std::vector<Vec3>& corners, ClipVertex** out) {
    PoolReset();
    ClipVertex* list[kClipPoolSize];
    for (size_t i = 0; i < corners.size(); ++i) {
      list[i] = PoolAdd();
      *list[i] = ClipVertex{corners[i].x, corners[i].y, corners[i].z, 0, 0, 0, 0, 0};
    }
    return ClipPolygon(list, static_cast<int>(corners.size()), out);
  }
  Viewport vp_;
};

TEST_F(Clip, PolygonInFrontIsKeptWhole) {
  ClipVertex* out[kClipListMax];
  EXPECT_EQ(ClipCorners({{-1, -1, -5}, {1, -1, -5}, {0, 1, -5}}, out), 3);
  EXPECT_EQ(View().poolCount, 3);  // no new vertices
}

TEST_F(Clip, PolygonBehindTheEyeIsRejectedWithoutANearPlane) {
  ClipVertex* out[kClipListMax];
  // All three corners lie at z 10, behind the eye at z 4. With no near plane, the side planes
  // alone must reject the polygon.
  EXPECT_EQ(ClipCorners({{-1, -1, 10}, {1, -1, 10}, {0, 1, 10}}, out), 0);
}

TEST_F(Clip, PointExactlyOnAPlaneIsInside) {
  // Planes chosen so the corners lie exactly on them (dot == d).
  ViewState& v = View();
  // All four side planes become x ≥ 0, and every corner has x = 0, so each corner lies exactly on
  // every plane.
  for (int i = 0; i < 4; ++i) v.clipPlanes.side[i] = {{1, 0, 0}, 0};
  ClipVertex* out[kClipListMax];
  EXPECT_EQ(ClipCorners({{0, 0, 0}, {0, 1, 0}, {0, 1, 1}}, out), 3);
  EXPECT_EQ(v.poolCount, 3);
}

// A 16-gon of radius 100 at z -5, nine units in front of the eye, reaches far past every screen
// edge, so each side plane cuts it.
TEST_F(Clip, LargeSixteenGonFitsThePoolAndTheScreenPolygon) {
  std::vector<Vec3> corners;
  for (int i = 0; i < 16; ++i) {
    const float a = static_cast<float>(i) * 6.2831853f / 16;
    corners.push_back({100 * std::cos(a), 100 * std::sin(a), -5});
  }
  ClipVertex* out[kClipListMax];
  const int n = ClipCorners(corners, out);
  EXPECT_GE(n, 3);
  EXPECT_LE(n, kScreenPolygonMax);
  EXPECT_LE(View().poolCount, kClipPoolSize);
  for (int i = 0; i < n; ++i) {
    ScreenVertex s;
    ProjectClipVertex(*out[i], &s);
    EXPECT_GE(s.x, 0);
    EXPECT_LE(s.x, 240);
    EXPECT_GE(s.y, 0);
    EXPECT_LE(s.y, 320);
  }
}

TEST_F(Clip, AttributesAreInterpolatedAtTheCut) {
  PoolReset();
  ClipVertex* a = PoolAdd();
  ClipVertex* b = PoolAdd();
  *a = ClipVertex{0, 0, -5, 0, 0, 0, 0, 0};
  *b = ClipVertex{0, 0, 15, 10, 20, 0, 0, 100};  // behind the eye
  ClipVertex* out[2];
  // The segment runs through the eye itself: every side plane cuts it there.
  ASSERT_EQ(ClipLine(a, b, out), 2);
  EXPECT_NEAR(out[1]->z, 4, 1e-3);
  EXPECT_NEAR(out[1]->u, 4.5f, 1e-3);
  EXPECT_NEAR(out[1]->intensity, 45, 1e-2);
  *a = ClipVertex{-50, 0, 10, 0, 0, 0, 0, 0};
  *b = ClipVertex{50, 0, 10, 0, 0, 0, 0, 0};
  // Both ends lie at z 10, behind the eye, so the whole segment is dropped.
  EXPECT_EQ(ClipLine(a, b, out), 0);
}

}  // namespace
