// The pause picture's grey: g = 10 r / 32 + green / 4 + 6 b / 32 (integer
// parts), shown as the grey of level g in every channel.
#include <gtest/gtest.h>

#include "game/media/picture/pixel.h"
#include "game/screens/pause/pause_picture.h"

namespace {

struct GreyCase {
  int r, g, b;  // 0-31, 0-63, 0-31
  int grey;     // level 0-31
};

TEST(PauseGrey, EveryPixelBecomesTheGreyOfItsWeightedChannels) {
  const GreyCase cases[] = {
      {31, 63, 31, 29},  // white: 9 + 15 + 5
      {0, 0, 0, 0},      // black stays black
      {31, 0, 0, 9},     // pure red
      {0, 63, 0, 15},    // pure green
      {0, 0, 31, 5},     // pure blue
      {3, 3, 5, 0},      // each part rounds down to nothing
      {4, 4, 6, 3},      // 1 + 1 + 1
      {16, 32, 16, 16},  // mid grey: 5 + 8 + 3
  };
  for (const GreyCase& c : cases) {
    const PixelChannels out = SplitPixel(PauseGrey(MakePixel(c.r, c.g, c.b)));
    EXPECT_EQ(out.r, c.grey) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(out.g, 2 * c.grey) << c.r << "," << c.g << "," << c.b;
    EXPECT_EQ(out.b, c.grey) << c.r << "," << c.g << "," << c.b;
  }
}

}  // namespace
