// The portrait present: one copy of the 240 x 320 back buffer into the
// device frame buffer through its x and y pitches, whatever the panel's
// orientation.
#pragma once

#include <cstdint>

// Copies the 240 x 320 source (480 bytes a row) to frame, stepping
// cbxPitch / 2 pixels along a row and cbyPitch bytes (low bit cleared) from
// line to line. Never writes more rows or columns than the panel has
// (columns, rows: the panel's size, clipped to 240 x 320).
void CopyPortrait(uint8_t* frame, int32_t cbxPitch, int32_t cbyPitch, const uint16_t* source, uint32_t columns = 240,
                  uint32_t rows = 320);

// The present routine: GXBeginDraw, the copy, GXEndDraw. Returns the result
// of GXEndDraw, or 0 when the device gave no frame buffer.
int PresentFrame(uint32_t cxWidth, uint32_t cyHeight, int32_t cbxPitch, int32_t cbyPitch, uint32_t cBPP,
                 uint32_t ffFormat, const uint16_t* pixels);
