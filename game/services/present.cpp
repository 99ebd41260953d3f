/*
 * Copies the back buffer into the device frame buffer between GXBeginDraw and GXEndDraw. It walks
 * the frame by the panel's pitches, so one routine serves both upright and rotated layouts.
 */
#include "game/services/present.h"

#include <algorithm>
#include <cstring>

#include "game/services/display.h"
#include "platform/ce/gx/gx.h"

void CopyPortrait(uint8_t* frame, int32_t cbxPitch, int32_t cbyPitch, const uint16_t* source, uint32_t columns,
                  uint32_t rows) {
  const uint32_t width = std::min<uint32_t>(columns, kScreenWidth);
  const uint32_t height = std::min<uint32_t>(rows, kScreenHeight);
  // The byte pitch becomes a step in 16-bit pixels: cbxPitch 2 gives 1, an upright panel, while
  // cbxPitch -640 gives -320, each next pixel 640 bytes lower in memory.
  const intptr_t pixelStep = cbxPitch >> 1;
  // Clearing bit 0 keeps each line start on a 2-byte boundary, so a cbyPitch of 481 acts as 480.
  const intptr_t lineStep = cbyPitch & ~1;
  uint8_t* line = frame;
  if (pixelStep == 1) {  // an upright panel: each row is one block copy
    for (uint32_t y = 0; y < height; ++y, line += lineStep)
      std::memcpy(line, source + static_cast<size_t>(y) * kScreenWidth, width * sizeof(uint16_t));
    return;
  }
  for (uint32_t y = 0; y < height; ++y) {
    const uint16_t* src = source + static_cast<size_t>(y) * kScreenWidth;
    uint16_t* dst = reinterpret_cast<uint16_t*>(line);
    for (uint32_t x = 0; x < width; ++x) {
      *dst = src[x];
      dst += pixelStep;
    }
    line += lineStep;
  }
}

int PresentFrame(uint32_t cxWidth, uint32_t cyHeight, int32_t cbxPitch, int32_t cbyPitch, uint32_t, uint32_t,
                 const uint16_t* pixels) {
  if (pixels == nullptr) return 0;
  auto* frame = static_cast<uint8_t*>(ce::GXBeginDraw());
  // Without a frame buffer, GXEndDraw is never called.
  if (frame == nullptr) return 0;
  CopyPortrait(frame, cbxPitch, cbyPitch, pixels, cxWidth, cyHeight);
  return ce::GXEndDraw();
}
