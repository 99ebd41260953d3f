/*
 * Writes 8-bit-per-channel PNG files with libpng from RGB, RGBA or RGB565 pixel buffers. Each
 * public function chooses a PNG colour type and bytes per pixel and calls WriteFile, which opens
 * the file and hands it to Encode. RGB565 is first expanded into a temporary RGB buffer. Failures
 * return false, with a message in *error when a string is given.
 */
#include "tools/common/png/png_writer.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace tools {

namespace {

// libpng reports errors by longjmp, so the encoding has a function of its
// own holding nothing a jump could leave half-changed. `bytes` holds
// `channels` bytes a pixel, row after row.
bool Encode(FILE* f, const uint8_t* bytes, int width, int height, int colorType, int channels) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  // setjmp returns nonzero when libpng jumps back on an error, which skips the rest and leaves ok
  // false. In both cases the structs are destroyed below.
  if (info && !setjmp(png_jmpbuf(png))) {
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
      png_write_row(png, const_cast<png_bytep>(bytes + static_cast<size_t>(y) * width * channels));
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, info ? &info : nullptr);
  return ok;
}

bool WriteFile(const std::string& path, const uint8_t* bytes, int width, int height, int colorType, int channels,
               std::string* error) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  bool ok = Encode(f, bytes, width, height, colorType, channels);
  // A failing fclose also fails the write, since buffered bytes may not have reached the file.
  if (std::fclose(f) != 0) ok = false;
  if (!ok && error) *error = "cannot write " + path;
  return ok;
}

}  // namespace

bool WritePngRgb24(const std::string& path, const uint8_t* rgb, int width, int height, std::string* error) {
  return WriteFile(path, rgb, width, height, PNG_COLOR_TYPE_RGB, 3, error);
}

bool WritePngRgba32(const std::string& path, const uint8_t* rgba, int width, int height, std::string* error) {
  return WriteFile(path, rgba, width, height, PNG_COLOR_TYPE_RGBA, 4, error);
}

bool WritePngRgb565(const std::string& path, const uint16_t* pixels, int width, int height, std::string* error) {
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    uint16_t p = pixels[i];
    // Each 5- or 6-bit field is widened to 8 bits by repeating its top bits in the low ones. Red
    // 31 gives 248 | 7 = 255, and green 32 gives 128 | 2 = 130.
    unsigned r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    rgb[3 * i] = static_cast<uint8_t>(r << 3 | r >> 2);
    rgb[3 * i + 1] = static_cast<uint8_t>(g << 2 | g >> 4);
    rgb[3 * i + 2] = static_cast<uint8_t>(b << 3 | b >> 2);
  }
  return WritePngRgb24(path, rgb.data(), width, height, error);
}

}  // namespace tools
