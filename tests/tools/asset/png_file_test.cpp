// The art written as PNG for people to look at: every pixel's four channels
// as they were painted, and a clear error where the file cannot be made.
#include <gtest/gtest.h>
#include <png.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/asset/png_file.h"

namespace {

TEST(AssetPng, EveryPixelKeepsItsFourChannels) {
  char tmpl[] = "/tmp/teel-asset-png-XXXXXX";
  const std::filesystem::path dir = ::mkdtemp(tmpl);
  asset::Image img(3, 2);
  // Each channel of each pixel different, alpha included.
  for (int i = 0; i < 6; ++i)
    img.px[static_cast<size_t>(i)] = {uint8_t(10 * i), uint8_t(10 * i + 1), uint8_t(10 * i + 2), uint8_t(255 - i)};
  const std::string path = (dir / "art.png").string();
  std::string error;
  ASSERT_TRUE(asset::WritePng(path, img, &error)) << error;

  png_image read{};
  read.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&read, path.c_str()));
  read.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(read));
  ASSERT_TRUE(png_image_finish_read(&read, nullptr, rgba.data(), 0, nullptr));
  EXPECT_EQ(read.width, 3u);
  EXPECT_EQ(read.height, 2u);
  ASSERT_EQ(rgba.size(), 24u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rgba[4 * i], 10 * i) << i;
    EXPECT_EQ(rgba[4 * i + 1], 10 * i + 1) << i;
    EXPECT_EQ(rgba[4 * i + 2], 10 * i + 2) << i;
    EXPECT_EQ(rgba[4 * i + 3], 255 - i) << i;
  }

  EXPECT_FALSE(asset::WritePng((dir / "no-such-folder" / "art.png").string(), img, &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  std::filesystem::remove_all(dir);
}

}  // namespace
