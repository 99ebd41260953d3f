// Reads an 8-bit RGB PNG back for the tests.
#pragma once
#include <png.h>
#include <cstdio>
#include <string>
#include <vector>

// Rows follow each other with no gap, three bytes a pixel; Pixel packs one as 0xRRGGBB, so pure
// red reads 0xFF0000.
struct PngImage {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  unsigned Pixel(int x, int y) const {
    const unsigned char* p = &rgb[size_t(y * width + x) * 3];
    return (unsigned(p[0]) << 16) | (unsigned(p[1]) << 8) | p[2];
  }
};

inline bool ReadPng(const std::string& path, PngImage* out) {
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
  // Set after the header is read, so libpng converts any file to 8-bit RGB and PNG_IMAGE_SIZE
  // counts three bytes a pixel.
  img.format = PNG_FORMAT_RGB;
  out->width = int(img.width);
  out->height = int(img.height);
  out->rgb.resize(PNG_IMAGE_SIZE(img));
  return png_image_finish_read(&img, nullptr, out->rgb.data(), 0, nullptr) != 0;
}
