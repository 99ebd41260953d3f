// ".raw" pictures: whole screens copied over the back buffer.

#include <cstring>

#include "game/media/picture/picture.h"

int DrawRawPicture(uint16_t* dest, const uint8_t* raw, size_t rawBytes, int rawWidth, int fromX) {
  // fromX must leave a full screen width inside each row.
  if (!dest || !raw || rawBytes < 4 || rawWidth <= 0 || fromX < 0 || fromX + kScreenWidth > rawWidth) return 0;
  const size_t stride = static_cast<size_t>(rawWidth) * 2;
  // Rows held after the 4-byte header: a 480-wide picture of 153604 bytes has 960-byte rows and
  // holds 160 of them.
  const size_t rows_held = (rawBytes - 4) / stride;
  const int rows = rows_held < kScreenHeight ? static_cast<int>(rows_held) : kScreenHeight;
  const uint8_t* src = raw + 4 + static_cast<size_t>(fromX) * 2;
  // Screen-wide rows are contiguous in both buffers, so one copy moves them all.
  if (rawWidth == kScreenWidth && fromX == 0) {
    std::memcpy(dest, src, static_cast<size_t>(rows) * stride);
  } else {
    for (int row = 0; row < rows; ++row) std::memcpy(dest + row * kScreenWidth, src + row * stride, kScreenWidth * 2);
  }
  return rows;
}
