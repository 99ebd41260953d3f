/*
 * Converts 5-6-5 pixel buffers to 8-bit RGB and writes them as PNG through the tools writer, and
 * reads PNG files back as packed 8-bit RGB rows through libpng's simplified API, so a golden file
 * can be compared byte for byte with a widened render.
 */
#include "tests/render/testkit/png_io.h"

#include "tools/common/png/png_writer.h"

#include <png.h>

#include <cstring>

std::vector<uint8_t> Rgb565ToRgb888(const uint16_t* pixels, int width, int height) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    const uint16_t c = pixels[i];
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    // Each channel moves to the top of the byte and its top bits are repeated below it. Red 16
    // gives 128 | 4 = 132, and 132 >> 3 gives back 16.
    rgb[i * 3] = static_cast<uint8_t>(r << 3 | r >> 2);
    rgb[i * 3 + 1] = static_cast<uint8_t>(g << 2 | g >> 4);
    rgb[i * 3 + 2] = static_cast<uint8_t>(b << 3 | b >> 2);
  }
  return rgb;
}

bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height) {
  const std::vector<uint8_t> rgb = Rgb565ToRgb888(pixels, width, height);
  return tools::WritePngRgb24(path, rgb.data(), width, height, nullptr);
}

bool ReadPngRgb(const std::string& path, std::vector<uint8_t>* rgb, int* width, int* height) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format is set after the header is read, so libpng converts whatever the file holds to
  // 3-byte RGB and PNG_IMAGE_SIZE sizes the buffer for that.
  image.format = PNG_FORMAT_RGB;
  rgb->resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb->data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  *width = static_cast<int>(image.width);
  *height = static_cast<int>(image.height);
  return true;
}
