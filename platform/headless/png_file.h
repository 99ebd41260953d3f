// Writes a 240 x 320 RGB565 picture as an 8-bit RGB PNG file.
#pragma once
#include <cstdint>
#include <string>

namespace ce::headless {
bool WritePng(const std::string& path, const uint16_t* pixels, int width, int height);
}
