// PNG files of RGB 5-6-5 pictures, for golden images and for looking at
// what the renderer drew.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Channels widened to 8 bits (v << 3 | v >> 2 and the like), so decoding
// gives back the exact 5-6-5 values.
std::vector<uint8_t> Rgb565ToRgb888(const uint16_t* pixels, int width, int height);
bool WritePng565(const std::string& path, const uint16_t* pixels, int width, int height);
// RGB 8-bit rows; false when the file is missing or not a PNG.
bool ReadPngRgb(const std::string& path, std::vector<uint8_t>* rgb, int* width, int* height);
