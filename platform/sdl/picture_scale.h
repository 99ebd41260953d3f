// The handheld's 16-bit picture made 32-bit and enlarged by a whole factor
// into the window's pixels: each screen pixel becomes a square of
// scale x scale window pixels. The colour table maps every RGB 5-6-5 value
// to the window's own pixel format, so the copy is one look-up a pixel.
#pragma once
#include <cstdint>
#include <vector>

namespace ce::sdl {

using ColourTable = std::vector<uint32_t>;  // 65536 entries

// Builds the table with `map`, which gives the window's pixel for 8-bit
// red, green and blue.
ColourTable MakeColourTable(uint32_t (*map)(void* context, uint8_t r, uint8_t g, uint8_t b), void* context);

// Writes 240 x 320 source pixels as a (240 * scale) x (320 * scale) block at
// `dest`, whose rows are `destPitch` bytes apart.
void ScalePicture(const uint16_t* source, const ColourTable& colours, int scale, uint8_t* dest, int destPitch);

}  // namespace ce::sdl
