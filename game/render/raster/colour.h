// RGB 5-6-5 colour arithmetic shared by the pixel routines.
#pragma once

#include <cstdint>

constexpr uint16_t Pack(int r, int g, int b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }
constexpr int RedOf(uint16_t c) { return c >> 11; }
constexpr int GreenOf(uint16_t c) { return (c >> 5) & 63; }
constexpr int BlueOf(uint16_t c) { return c & 31; }
constexpr uint16_t Half(uint16_t c) { return static_cast<uint16_t>((c >> 1) & 0x7BEF); }
inline uint16_t Average(uint16_t a, uint16_t b) {
  return Pack((RedOf(a) + RedOf(b)) >> 1, (GreenOf(a) + GreenOf(b)) >> 1, (BlueOf(a) + BlueOf(b)) >> 1);
}
// The light of an intensity I in 22.10 fixed point (i = I >> 10, 0..255):
// red and blue i >> 4, green i >> 3.
inline uint16_t LightAddend(int I) {
  return static_cast<uint16_t>(((I >> 8) & 0xFFE0) | ((I >> 14) << 11) | (I >> 14));
}
