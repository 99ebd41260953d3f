#include "platform/sdl/picture_scale.h"

#include <cstring>

#include "platform/sdl/window_fit.h"

namespace ce::sdl {

ColourTable MakeColourTable(uint32_t (*map)(void* context, uint8_t r, uint8_t g, uint8_t b), void* context) {
  ColourTable t(65536);
  for (uint32_t c = 0; c < t.size(); ++c) {
    // Widened by repeating the top bits, so that white stays white.
    const uint32_t r5 = c >> 11, g6 = (c >> 5) & 63, b5 = c & 31;
    t[c] = map(context, uint8_t((r5 << 3) | (r5 >> 2)), uint8_t((g6 << 2) | (g6 >> 4)), uint8_t((b5 << 3) | (b5 >> 2)));
  }
  return t;
}

void ScalePicture(const uint16_t* source, const ColourTable& colours, int scale, uint8_t* dest, int destPitch) {
  const size_t rowBytes = size_t(kScreenW) * scale * sizeof(uint32_t);
  for (int y = 0; y < kScreenH; ++y) {
    const uint16_t* src = source + size_t(y) * kScreenW;
    uint8_t* first = dest + size_t(y) * scale * destPitch;
    uint32_t* out = reinterpret_cast<uint32_t*>(first);
    for (int x = 0; x < kScreenW; ++x) {
      const uint32_t c = colours[src[x]];
      for (int k = 0; k < scale; ++k) *out++ = c;
    }
    // The other rows of the square are copies of the first.
    for (int k = 1; k < scale; ++k) std::memcpy(first + size_t(k) * destPitch, first, rowBytes);
  }
}

}  // namespace ce::sdl
