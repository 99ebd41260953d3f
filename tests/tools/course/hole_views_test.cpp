// Every hole of the generated courses seen as a golfer sees it: from the
// tee, the fairway and the green, and in the top view. Sky or land covers
// every pixel (nothing is left from before), the land fills the lowest third
// of the golfer's views, and the top view shows land everywhere: no hole
// floats over the sky.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "game/render/draw/course_picture.h"
#include "game/render/draw/horizon_land.h"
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
  Camera camera{};  // the view's
};

std::vector<uint16_t> target(kW* kH);
std::vector<float> depth;

// Draws the picture into target (and its depths into depth); a free camera
// when mode is 0.
Counts Draw(course::HoleScene& s, int mode, course::Spot spot, const Camera* free = nullptr,
            const CourseScene* scene = nullptr) {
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
  ComposeCoursePicture(&ctx, scene ? *scene : course::SceneFor(s, at, 3));
  depth = ctx.zbuffer;
  Counts c;
  c.camera = vp.camera;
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

TEST(HoleViews, EveryRowOfEveryViewIsSkyOrLand) {
  // From every camera the game uses, land reaches the horizon and the sky
  // meets it: no mirrored sky read as a lake round the hole, no band of the
  // sky strip's stretched rows over it. A pixel is bare when it shows the
  // sky strip as the same camera draws it over no course at all, and holds
  // no depth. Runs of bare pixels (a crack of a few pixels in the hole's
  // own mesh aside) lie above the horizon, or at most the panorama's foot
  // below it; no rows of bare pixels repeat one row of texture, and none
  // mirror the rows above them.
  constexpr int kCrack = 8;      // bare pixels side by side that are more than a crack
  constexpr int kStretched = 4;  // rows alike in a row that are a stretched band
  const int modes[] = {1, 2, 3, 4, 5, 6, 7, 9};
  SceneModel nothing;
  for (const auto& c : course_test::Courses())
    for (int hole = 1; hole <= int(c.def.holes.size()); ++hole) {
      course::HoleScene s;
      std::string error;
      ASSERT_TRUE(course::LoadHoleScene(c.file, hole, course_test::CommonTextureSet(), course_test::ObjectLibraryFile(),
                                        &s, &error))
          << error;
      for (course::Spot spot : {course::Spot::kTee, course::Spot::kFairway, course::Spot::kGreen})
        for (int mode : modes) {
          const std::string where =
              c.stem + " hole " + std::to_string(hole) + " " + course::SpotName(spot) + " view " + std::to_string(mode);
          CourseScene skyOnly = course::SceneFor(s, course::PlacementAt(s, spot), 3);
          skyOnly.course = &nothing;
          skyOnly.library = nullptr;
          skyOnly.holeflag = nullptr;
          skyOnly.obMarkers.clear();
          Draw(s, mode, spot, nullptr, &skyOnly);
          const std::vector<uint16_t> sky = target;
          const Camera cam = Draw(s, mode, spot).camera;
          // Where level ground far away meets the sky (the camera never rolls).
          const float horizon = 160.5f - 240.0f * cam.back.y / cam.up.y;
          auto bare = [&](int x, int y) {
            const size_t i = size_t(y * kW + x);
            return !(depth[i] > 0) && target[i] == sky[i];
          };
          // Whole rows of bare pixels, and whether each is the row above again.
          std::vector<char> bareRow(kShown, 0), asAbove(kShown, 0);
          auto sameRows = [&](int a, int b) {
            return std::equal(target.begin() + a * kW, target.begin() + (a + 1) * kW, target.begin() + b * kW);
          };
          int skyBelow = -1, stretchedFrom = -1, mirrorAt = -1, alike = 0;
          for (int y = 0; y < kShown; ++y) {
            int run = 0, widest = 0;
            bool same = y > 0, plain = true;
            for (int x = 0; x < kW; ++x) {
              run = bare(x, y) ? run + 1 : 0;
              widest = std::max(widest, run);
              const size_t i = size_t(y * kW + x);
              same = same && bare(x, y - (y > 0)) && target[i] == target[i - kW * (y > 0)];
              plain = plain && target[i] == target[size_t(y * kW)];
            }
            if (widest >= kCrack && float(y) > horizon + float(kPanoramaOverlap) + 1 && skyBelow < 0) skyBelow = y;
            bareRow[size_t(y)] = widest == kW;
            asAbove[size_t(y)] = widest == kW && same && !plain;
            alike = asAbove[size_t(y)] ? alike + 1 : 0;
            if (alike + 1 >= kStretched && stretchedFrom < 0) stretchedFrom = y + 1 - alike;
          }
          // A mirror: rows y and y + 1 alike, y - 1 and y + 2 alike, not all four.
          for (int y = 1; y + 2 < kShown && mirrorAt < 0; ++y)
            if (bareRow[size_t(y - 1)] && bareRow[size_t(y + 2)] && asAbove[size_t(y + 1)] && !asAbove[size_t(y)] &&
                sameRows(y - 1, y + 2))
              mirrorAt = y;
          EXPECT_EQ(skyBelow, -1) << where << ": sky below the horizon (row " << horizon << ")";
          EXPECT_EQ(stretchedFrom, -1) << where << ": a band of one row of the sky strip, stretched";
          EXPECT_EQ(mirrorAt, -1) << where << ": the sky strip mirrored below row " << mirrorAt;
        }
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
