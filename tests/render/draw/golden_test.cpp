// Whole pictures of the generated hole, compared pixel for pixel with the
// PNGs in tests/render/golden (TEEL_UPDATE_GOLDEN=1 rewrites them; commit
// new ones on their own, after looking at them), and each drawn again the
// plain way, every polygon clipped and every span filled by the plain
// loops, which must give the same pixels: so a rewritten golden cannot hide
// a fault of the fast paths or the vector fillers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>

#include "game/render/draw/course_picture.h"
#include "game/render/draw/overhead_map.h"
#include "game/render/draw/polygon_setup.h"
#include "game/render/draw/view_mode.h"
#include "game/render/objects/billboard.h"
#include "game/render/raster/simd_level.h"
#include "game/world/model/publish.h"
#include "tests/render/testkit/png_io.h"
#include "tests/render/testkit/terrain_scene.h"

namespace {

void ExpectGolden(const std::string& name, const std::vector<uint16_t>& px, int w, int h) {
  const std::string path = std::string(TEEL_SOURCE_DIR) + "/tests/render/golden/" + name + ".png";
  const char* update = std::getenv("TEEL_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    ASSERT_TRUE(WritePng565(path, px.data(), w, h)) << path;
    return;
  }
  std::vector<uint8_t> want;
  int gw = 0, gh = 0;
  ASSERT_TRUE(ReadPngRgb(path, &want, &gw, &gh)) << path << " is missing: run with TEEL_UPDATE_GOLDEN=1";
  const std::vector<uint8_t> got = Rgb565ToRgb888(px.data(), w, h);
  const bool same = gw == w && gh == h && want == got;
  if (!same) WritePng565(name + ".actual.png", px.data(), w, h);
  EXPECT_TRUE(same) << name << " differs from " << path << "; this run's picture is in the test's build folder as "
                    << name << ".actual.png";
}

// Draws the picture the fast way and the plain way; the two must agree.
std::vector<uint16_t> DrawnBothWays(const std::string& name, const std::function<std::vector<uint16_t>()>& draw) {
  const std::vector<uint16_t> fast = draw();
  SetupClipPathOnly(true);
  UseSimdLevel(SimdLevel::kScalar);
  const std::vector<uint16_t> plain = draw();
  SetupClipPathOnly(false);
  UseSimdLevel(DetectedSimdLevel());
  EXPECT_EQ(plain.size(), fast.size()) << name;
  size_t differing = 0;
  for (size_t i = 0; i < std::min(plain.size(), fast.size()); ++i) differing += plain[i] != fast[i];
  EXPECT_EQ(differing, 0u) << name << ": pixels differ between the fast and the plain way";
  EXPECT_GT(std::count_if(fast.begin(), fast.end(), [&](uint16_t p) { return p != fast[0]; }), 1000)
      << name << " is almost blank";
  return fast;
}

class Golden : public ::testing::Test {
 protected:
  void Compose(LoadedScene& s, bool withLibrary) {
    CourseScene scene;
    scene.course = &s.course;
    scene.library = withLibrary ? &s.library : nullptr;
    scene.mountainTexture = s.objects.mountainTexture;
    scene.circleGroup = s.objects.circleGroup;
    scene.arrowGroup = s.objects.arrowGroup;
    scene.obMarkTexture = s.objects.obMarkTexture;
    scene.obMarkers = {{-40, TerrainHeight(-40, -60), -60}, {40, TerrainHeight(40, -90), -90}};
    scene.holeflag = s.objects.holeflag;
    scene.showFlag = true;
    scene.windDirection = 200;
    scene.windStrength = 3;
    ComposeCoursePicture(&s.ctx, scene);
  }
};

TEST_F(Golden, CourseFromBehindTheTee) {
  const auto picture = DrawnBothWays("course_tee", [&] {
    LoadedScene s;
    EXPECT_TRUE(LoadScene(&s, 12, 14));
    LookDownTheHole(&s);
    Compose(s, true);
    // The ball and its shadow go over the finished picture.
    const SpritePoint ball = s.course.spritePoints[static_cast<size_t>(s.objects.ball->firstPoint)];
    ContextSelectSpriteTexture(&s.ctx, s.objects.ballTexture);
    ContextSetSpriteMode(&s.ctx, kSpriteShadow | kSpriteNoNearLimit);
    DrawGroundSprite(&s.ctx, ball, SpriteLimits{3, 3, 4, 4}, nullptr);
    ContextSetSpriteMode(&s.ctx, kSpriteDepthTested | kSpriteNoNearLimit);
    DrawSizedSprite(&s.ctx, ball, SpriteLimits{3, 3, 4, 4}, nullptr);
    return s.target;
  });
  ExpectGolden("course_tee", picture, 240, 320);
}

TEST_F(Golden, CourseInViewModeTwoFlatShaded) {
  const auto picture = DrawnBothWays("course_flat_view2", [&] {
    LoadedScene s;
    EXPECT_TRUE(LoadScene(&s, 12, 0, false));
    ViewPlacement in{};
    in.ball = {0, TerrainHeight(0, -120), -120};
    in.aim = {kPinX, TerrainHeight(kPinX, kPinZ), kPinZ};
    EXPECT_TRUE(PlaceCamera(&s.viewport, 2, in));
    Compose(s, false);
    return s.target;
  });
  ExpectGolden("course_flat_view2", picture, 240, 320);
}

TEST_F(Golden, OverheadMap) {
  int width = 0, height = 0;
  const auto picture = DrawnBothWays("overhead_map", [&] {
    LoadedScene s;
    EXPECT_TRUE(LoadScene(&s, 12, 14));
    OverheadMap map;
    EXPECT_TRUE(MakeOverheadMap(&s.ctx, &s.course, 60, 160, &map));
    width = map.width;
    height = map.height;
    return map.pixels;
  });
  ExpectGolden("overhead_map", picture, width, height);
}

}  // namespace
