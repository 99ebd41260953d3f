// The game's two picture formats, made from RGBA art and read back for
// checks and PNG dumps. ".raw": 4 header bytes (we store the width and the
// height as 16-bit numbers; the game skips them) and rows of RGB565 pixels.
// ".lle": 16-bit width and height, then one record per row: 0 transparent,
// 1 and `width` pixels, or n >= 2 and n - 1 runs of (skip, len, pixels).
// Pixels with alpha 0 become transparent runs; all others are opaque.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/bytes/byte_reader.h"
#include "tools/asset/image.h"

namespace asset {

using Bytes = std::vector<uint8_t>;

// RGB565 of a colour, rounded, with a 4 x 4 ordered dither offset for
// pixel (x, y) so gradients keep their smoothness in 16 bits.
uint16_t ToRgb565(Rgba c, int x, int y);
Rgba FromRgb565(uint16_t p);

Bytes EncodeRaw(const Image& img);
// Alpha is ignored: ".raw" pictures are opaque.
Bytes EncodeLle(const Image& img);

inline constexpr int kMaxLleWidth = 480;

// Readers for our own tools: false with a reason when the bytes do not hold
// a whole picture (lengths and runs are checked against `size`).
bool DecodeLle(const uint8_t* data, size_t size, Image* out, size_t* used, std::string* error);
bool DecodeRaw(const uint8_t* data, size_t size, Image* out, std::string* error);

void PutU16(Bytes& b, uint32_t v);
void PutU32(Bytes& b, uint32_t v);

}  // namespace asset
