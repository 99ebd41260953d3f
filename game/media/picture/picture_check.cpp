// Checking a ".lle" picture against the bytes that hold it, so that drawing
// (which has no size to go by) never reads past the picture.

#include "game/media/picture/picture.h"

namespace {

inline uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

size_t PictureBytes(const uint8_t* bytes, size_t avail) {
  if (!bytes || avail < 4) return 0;
  const size_t w = U16(bytes), h = U16(bytes + 2);
  size_t at = 4;
  for (size_t row = 0; row < h; ++row) {
    if (avail - at < 2) return 0;
    size_t n = U16(bytes + at);
    at += 2;
    if (n == 1) {
      if (avail - at < 2 * w) return 0;
      at += 2 * w;
      continue;
    }
    size_t col = 0;
    for (size_t run = 1; run < n; ++run) {
      if (avail - at < 4) return 0;
      size_t skip = U16(bytes + at), len = U16(bytes + at + 2);
      at += 4;
      col += skip + len;
      if (col > w || avail - at < 2 * len) return 0;
      at += 2 * len;
    }
  }
  return at;
}

const Picture* PictureFromBytes(const uint8_t* bytes, size_t avail) {
  return PictureBytes(bytes, avail) ? reinterpret_cast<const Picture*>(bytes) : nullptr;
}

const Picture* FindPicture(const DataBlock* block, size_t blockSize, const char* name) {
  size_t member = 0;
  const uint8_t* p = FindInBlockSized(block, blockSize, name, &member);
  return PictureFromBytes(p, member);
}
