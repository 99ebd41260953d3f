// Every hole of the generated courses seen as a golfer sees it: from the
// tee, the fairway and the green, and in the top view. Sky or land covers
// every pixel (nothing is left from before), the land fills the lowest third
// of the golfer's views, and the top view shows land everywhere: no hole
// floats over the sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/render/draw/course_picture.h"
#include "game/render/draw/polygon_setup.h"
#include "tests/tools/course/course_fixture.h"
#include "tools/course/hole_scene.h"

namespace {

// The game's full-screen view (setting 2) is one row taller than the screen:
// the course never reaches a view's last row, and the screen shows 320.
constexpr int kW = 240, kH = 321, kShown = 320;
constexpr uint16_t kStale = 0xF81F;  // magenta: no sky or ground texel is

struct Counts {
  int stale = 0;
  int landLowerHalf = 0;  // the lowest third
  int land = 0;
};

std::vector<uint16_t> target(kW* kH);
std::vector<float> depth;

// Draws the picture into target (and its depths into depth); a free camera
// when mode is 0.
Counts Draw(course::HoleScene& s, int mode, course::Spot spot, const Camera* free = nullptr) {
  std::fill(target.begin(), target.end(), kStale);
  Viewport vp = ViewportNew();
  ViewportConfigure(&vp, kW, kH, 1.0f);
  ViewportSetCentre(&vp, 0, 0);
  RenderContext ctx;
  ContextInit(&ctx, &s.textures, &vp);
  ContextSetTarget(&ctx, target.data(), kW, kH, 16);
  ContextAllocZBuffer(&ctx);
  ContextSetMode(&ctx, kModeTextured, kFlagsLit);
  ContextSetSpriteMode(&ctx, kSpriteDepth);
  const ViewPlacement at = course::PlacementAt(s, spot);
  if (free)
    vp.camera = *free;
  else
    EXPECT_TRUE(PlaceCamera(&vp, mode, at));
  ComposeCoursePicture(&ctx, course::SceneFor(s, at, 3));
  depth = ctx.zbuffer;
  Counts c;
  for (int i = 0; i < kW * kShown; ++i) {
    c.stale += target[size_t(i)] == kStale;
    const bool land = ctx.zbuffer[size_t(i)] > 0;
    c.land += land;
    c.landLowerHalf += land && i >= kW * (kShown * 2 / 3);
  }
  return c;
}

TEST(HoleViews, EveryHoleFromTeeFairwayGreenAndAbove) {
  for (const auto& c : course_test::Courses())
    for (int hole = 1; hole <= int(c.def.holes.size()); ++hole) {
      SCOPED_TRACE(c.stem + " hole " + std::to_string(hole));
      course::HoleScene s;
      std::string error;
      ASSERT_TRUE(course::LoadHoleScene(c.file, hole, course_test::CommonTextureSet(), course_test::ObjectLibraryFile(),
                                        &s, &error))
          << error;
      for (course::Spot spot : {course::Spot::kTee, course::Spot::kFairway, course::Spot::kGreen}) {
        SCOPED_TRACE(course::SpotName(spot));
        const Counts v = Draw(s, 1, spot);
        EXPECT_EQ(v.stale, 0);
        EXPECT_EQ(v.landLowerHalf, kW * (kShown - kShown * 2 / 3));
      }
      const Counts top = Draw(s, 4, course::Spot::kTee);
      EXPECT_EQ(top.stale, 0);
      EXPECT_GE(top.land, kW * kShown * 98 / 100);
    }
}

TEST(HoleViews, DrawingFastIsDrawingPlainPixelForPixel) {
  // Cameras on and over real holes, looking every way: polygons inside,
  // outside, across the view and behind the eye.
  const auto& c = course_test::Courses()[0];
  for (int hole : {3, 18}) {
    course::HoleScene s;
    std::string error;
    ASSERT_TRUE(course::LoadHoleScene(c.file, hole, course_test::CommonTextureSet(), course_test::ObjectLibraryFile(),
                                      &s, &error))
        << error;
    std::vector<Camera> cameras;
    uint32_t seed = 7;
    auto unit = [&seed] {
      seed = seed * 1664525u + 1013904223u;
      return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 12; ++i) {
      const Vec3 eye{s.rect[1] + unit() * (s.rect[3] - s.rect[1]), 12 + unit() * (i % 3 == 0 ? 300 : 15),
                     s.rect[2] + unit() * (s.rect[0] - s.rect[2])};
      const Vec3 target{eye.x + (unit() - 0.5f) * 200, eye.y - unit() * 40, eye.z + (unit() - 0.5f) * 200};
      Camera cam{};
      CameraSet(&cam, eye, eye + Vec3{0, 10, 0}, target);
      cameras.push_back(cam);
    }
    for (size_t i = 0; i < cameras.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "hole " << hole << " camera " << i);
      Draw(s, 0, course::Spot::kTee, &cameras[i]);
      const std::vector<uint16_t> fast = target;
      const std::vector<float> fastDepth = depth;
      SetupClipPathOnly(true);
      Draw(s, 0, course::Spot::kTee, &cameras[i]);
      SetupClipPathOnly(false);
      EXPECT_TRUE(fast == target);
      EXPECT_EQ(std::memcmp(fastDepth.data(), depth.data(), depth.size() * sizeof(float)), 0);
    }
  }
}

}  // namespace
