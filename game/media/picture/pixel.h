// RGB565 pixels and the fixed 240 x 320 back-buffer geometry every screen
// draws into.
#pragma once

#include <cstdint>

constexpr int kScreenWidth = 240;
constexpr int kScreenHeight = 320;
constexpr int kScreenPixels = kScreenWidth * kScreenHeight;

struct PixelChannels {
  int r, g, b;  // 0-31, 0-63, 0-31
};

inline PixelChannels SplitPixel(uint16_t p) { return {p >> 11, (p >> 5) & 63, p & 31}; }

// Red is limited to 5 bits and green to 6 by the 11-bit mask, so MakePixel
// (32, 0, 0) gives 0.
inline uint16_t MakePixel(int r, int g, int b) { return static_cast<uint16_t>((((r * 64 + g) & 0x7ff) << 5) + b); }
