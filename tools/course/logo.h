// Course pictures as Windows bitmaps (4 bits per pixel, 16 colours, with
// the "BM" file header): "LOGO" the course-list picture, "LOGF" the emblem
// and "LOGM" its mask (black where the emblem is, white around it).
#pragma once

#include <cstdint>
#include <vector>

#include "tools/course/course_def.h"

namespace course {

constexpr int kLogoWidth = 160, kLogoHeight = 72;  // 11520 pixels: fits the 15400-pixel preview
constexpr int kEmblemSize = 32;                    // 630 bytes: within the 2048 kept per picture

std::vector<uint8_t> MakeLogo(const CourseDef& def);
std::vector<uint8_t> MakeEmblem(const CourseDef& def);
std::vector<uint8_t> MakeEmblemMask();

// Any picture as a 4-bit bitmap with the given palette: each pixel becomes
// the nearest palette colour after an ordered dither.
std::vector<uint8_t> WriteBmp4(int width, int height, const std::vector<Colour>& palette,
                               const std::vector<Colour>& pixels);

}  // namespace course
