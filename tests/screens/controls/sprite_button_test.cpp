// SpriteButton: the rectangle comes from the normal picture; the hit test
// takes left and top in and leaves right and bottom out.
#include "game/screens/controls/sprite_button.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A ".lle" picture of width x height, every row opaque.
std::vector<uint8_t> SolidPicture(int width, int height) {
  std::vector<uint8_t> p = {uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8)};
  for (int y = 0; y < height; ++y) {
    p.push_back(1);
    p.push_back(0);
    for (int x = 0; x < width; ++x) {
      p.push_back(0xFF);
      p.push_back(0xFF);
    }
  }
  return p;
}

TEST(SpriteButton, RectangleAndHitTest) {
  std::vector<uint8_t> bytes = SolidPicture(60, 20);
  const Picture* normal = PictureFromBytes(bytes.data(), bytes.size());
  ASSERT_NE(normal, nullptr);
  SpriteButton b;
  InitSpriteButton(&b, 90, 277, normal, normal);
  EXPECT_EQ(b.rect.left, 90);
  EXPECT_EQ(b.rect.top, 277);
  EXPECT_EQ(b.rect.right, 150);
  EXPECT_EQ(b.rect.bottom, 297);
  EXPECT_EQ(b.pressed, 0);
  EXPECT_EQ(b.visible, 1);
  const struct {
    int x, y;
    bool inside;
  } points[] = {{90, 277, true},  {149, 296, true},  {150, 280, false}, {100, 297, false},
                {89, 280, false}, {100, 276, false}, {120, 287, true}};
  for (const auto& p : points) EXPECT_EQ(HitTest(&b, p.x, p.y), p.inside) << p.x << "," << p.y;

  MoveSpriteButton(&b, 0, 0);
  EXPECT_TRUE(HitTest(&b, 59, 19));
  EXPECT_FALSE(HitTest(&b, 60, 19));
  TogglePressed(&b);
  EXPECT_EQ(b.pressed, 1);
  TogglePressed(&b);
  SetPressed(&b, true);
  EXPECT_EQ(b.pressed, 1);
}

TEST(SpriteButton, WithoutPictureNothingHits) {
  SpriteButton b;
  InitSpriteButton(&b, 10, 10, nullptr, nullptr);
  EXPECT_FALSE(HitTest(&b, 10, 10));
}

}  // namespace
