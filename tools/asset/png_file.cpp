/*
 * Passes the Image's pixels straight to the PNG writer as r, g, b, a bytes in row order; the
 * static_assert guards that layout.
 */
#include "tools/asset/png_file.h"

#include "tools/common/png/png_writer.h"

namespace asset {

bool WritePng(const std::string& path, const Image& img, std::string* error) {
  static_assert(sizeof(Rgba) == 4, "an Rgba is the four bytes of a PNG pixel");
  return tools::WritePngRgba32(path, reinterpret_cast<const uint8_t*>(img.px.data()), img.width, img.height, error);
}

}  // namespace asset
