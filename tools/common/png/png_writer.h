// Writes pictures as PNG files for the desktop tools (teeltool, captures).
#pragma once

#include <cstdint>
#include <string>

namespace tools {

// Writes a width x height picture of RGB565 pixels (row after row) as an
// 8-bit RGB PNG; each channel is widened so that full scale stays full
// scale. False (with *error set) when the file cannot be written.
bool WritePngRgb565(const std::string& path, const uint16_t* pixels, int width, int height, std::string* error);

// The same for 8-bit RGB pixels, three bytes each.
bool WritePngRgb24(const std::string& path, const uint8_t* rgb, int width, int height, std::string* error);

// The same for 8-bit RGBA pixels, four bytes each (r, g, b, a).
bool WritePngRgba32(const std::string& path, const uint8_t* rgba, int width, int height, std::string* error);

}  // namespace tools
