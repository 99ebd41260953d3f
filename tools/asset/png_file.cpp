#include "tools/asset/png_file.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace asset {

namespace {

// libpng reports errors by longjmp, so the encoding has a function of its
// own holding nothing a jump could leave half-changed.
bool Encode(std::FILE* f, const Image& img) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(img.width), static_cast<png_uint_32>(img.height), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < img.height; ++y) {
    auto row = reinterpret_cast<png_const_bytep>(&img.px[static_cast<size_t>(y) * img.width]);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool WritePng(const std::string& path, const Image& img, std::string* error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    *error = "cannot write " + path;
    return false;
  }
  if (!Encode(f, img)) {
    std::fclose(f);
    *error = "cannot encode " + path;
    return false;
  }
  return std::fclose(f) == 0;
}

}  // namespace asset
