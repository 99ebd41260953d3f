// Vectors, transforms, angle indices, the camera and projection.
#include <gtest/gtest.h>

#include "game/render/math/view_state.h"
#include "game/world/math/angle_table.h"
#include "game/world/math/camera.h"
#include "game/world/math/transform.h"

namespace {

// Compares each component within eps, and eps defaults to 1e-5.
void ExpectVec(Vec3 a, Vec3 b, float eps = 1e-5f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(AngleTable, DegreesToIndex) {
  struct {
    double degrees;
    int index;
  } cases[] = {{360, 0},
               {-0.1, 1439},
               {0.2, 0},
               {0.25, 1},
               {0, 0},
               {90, 360},
               {359.99, 1439},
               {720.25, 1},
               // For negative angles the nudge points away from the index: -90 gives 1079.
               {-90, 1079}};
  // The table has four steps per degree, 1440 per turn, wrapped into 0..1439. Positive angles
  // round down: 0.2 gives 0.8, then 0, and 359.99 gives 1439.96, then 1439. For -0.1, the value
  // -0.4 wraps to 1439.
  for (const auto& c : cases) EXPECT_EQ(AngleIndex(c.degrees), c.index) << c.degrees;
}

TEST(AngleTable, SixDecimalValues) {
  // Values are compared exactly, so the table must hold sines rounded to six decimals. Index 1 is
  // 0.25 degrees, whose sine 0.0043633 is stored as 0.004363.
  EXPECT_EQ(SinIndex(1), 0.004363f);
  EXPECT_EQ(SinIndex(360), 1.0f);
  EXPECT_EQ(CosIndex(720), -1.0f);
  EXPECT_EQ(CosIndex(360), 0.0f);
}

TEST(Vec3Ops, ZeroVectorsAreLeftAlone) {
  const Vec3 z{0, 0, 0};
  EXPECT_EQ(Length(z), 0.0f);
  EXPECT_TRUE(Normalise(z) == z);
  EXPECT_TRUE(SetLength(z, 5) == z);
  // (3,0,4) has length 5, so setting the length to 10 doubles each component.
  ExpectVec(SetLength(Vec3{3, 0, 4}, 10), Vec3{6, 0, 8});
  ExpectVec(Cross(Vec3{1, 0, 0}, Vec3{0, 1, 0}), Vec3{0, 0, 1});
}

TEST(CameraRecord, DefaultLooksDownMinusZWithRightAlongX) {
  const Camera c = CameraDefault();
  ExpectVec(c.right, Vec3{1, 0, 0});
  ExpectVec(c.up, Vec3{0, 1, 0});
  ExpectVec(c.back, Vec3{0, 0, 1});
}

TEST(CameraRecord, MoveShiftsAllThreePointsAlongTheAxes) {
  Camera c = CameraDefault();
  // The move runs along the right, up and back axes, which line up with x, y and z for the default
  // camera. The eye goes from (0,0,4) to (1,2,7), and the axes do not change.
  CameraMove(&c, 1, 2, 3);
  ExpectVec(c.eye, Vec3{1, 2, 7});
  ExpectVec(c.target, Vec3{1, 2, 3});
  ExpectVec(c.upRef, Vec3{1, 6, 7});
  ExpectVec(c.right, Vec3{1, 0, 0});
}

TEST(CameraRecord, EyeOnTargetGivesZeroAxesNotNaN) {
  Camera c = CameraDefault();
  c.target = c.eye;
  CameraRebuild(&c);
  // Normalising zero leaves zero, so every axis built from it is zero too.
  ExpectVec(c.back, Vec3{0, 0, 0});
  ExpectVec(c.right, Vec3{0, 0, 0});
  ExpectVec(c.up, Vec3{0, 0, 0});
}

TEST(TransformOps, ComposeAppliesFirstThenSecond) {
  // Index 360 is 90 degrees. m[9] holds the x translation, which makes a a rigid motion for
  // RigidInverse to undo.
  Transform a = Rotate(TransformIdentity(), 0, 360, 0);  // quarter turn
  a.m[9] = 5;
  Transform b = UniformScale(TransformIdentity(), 2);
  const Vec3 p{1, 2, 3};
  ExpectVec(TransformPoint(Compose(a, b), p), TransformPoint(b, TransformPoint(a, p)));
  ExpectVec(TransformPoint(RigidInverse(a), TransformPoint(a, p)), p);
}

TEST(TransformOps, EulerRotationIsOrthonormal) {
  // The first nine entries form the rotation rows. Each row must have unit length and be
  // perpendicular to the other two.
  const Transform r = EulerRotation(100, 250, 777);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const Vec3 a{r.m[i * 3], r.m[i * 3 + 1], r.m[i * 3 + 2]}, b{r.m[j * 3], r.m[j * 3 + 1], r.m[j * 3 + 2]};
      EXPECT_NEAR(Dot(a, b), i == j ? 1.0f : 0.0f, 1e-5f);
    }
}

TEST(Projection, TargetAtCentreAndRayThroughIt) {
  Viewport vp = ViewportNew();
  ViewportConfigure(&vp, 240, 320, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  // The up reference point sits straight above the eye. The target at the origin must therefore
  // project to the screen centre (120,160), and the view transform must carry the eye to (0,0,0).
  CameraSet(&vp.camera, Vec3{10, 5, 10}, Vec3{10, 15, 10}, Vec3{0, 0, 0});
  BeginView(vp, vp.camera);
  const Projected p = Project(Vec3{0, 0, 0});
  EXPECT_NEAR(p.sx, 120, 1e-3);
  EXPECT_NEAR(p.sy, 160, 1e-3);
  EXPECT_GT(p.r, 0);
  ExpectVec(TransformPoint(View().view, vp.camera.eye), Vec3{0, 0, 0}, 1e-4f);
  Vec3 origin;
  ExpectVec(ScreenRay(vp, 120, 160, &origin), vp.camera.back * -1.0f);
  ExpectVec(origin, vp.camera.eye);
  // A pixel right of the centre lies along the right axis.
  const Vec3 w = ScreenToWorld(vp, 120 + vp.focal, 160, 0);
  ExpectVec(w, vp.camera.eye + vp.camera.right, 1e-4f);
}

TEST(Projection, TruncationNeverOverflows) {
  // Huge values are clamped to ±500000 and NaN gives 0. Other values truncate toward zero, so -2.7
  // gives -2.
  EXPECT_EQ(TruncPixel(1e30f), 500000);
  EXPECT_EQ(TruncPixel(-1e30f), -500000);
  EXPECT_EQ(TruncPixel(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(TruncPixel(-2.7f), -2);
}

}  // namespace
