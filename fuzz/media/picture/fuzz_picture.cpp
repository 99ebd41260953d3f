// Draws arbitrary ".lle" bytes at a position taken from the input, in all
// three ways, after the look-up check that the game applies.

#include <cstdint>
#include <vector>

#include "game/media/picture/picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 6) return 0;
  int x = static_cast<int16_t>(data[0] | data[1] << 8) % 400;
  int y = static_cast<int16_t>(data[2] | data[3] << 8) % 500;
  uint16_t tint = static_cast<uint16_t>(data[4] | data[5] << 8);
  // A copy of exactly the picture's bytes, so reading one past is caught.
  std::vector<uint8_t> bytes(data + 6, data + size);
  const Picture* pic = PictureFromBytes(bytes.data(), bytes.size());
  static std::vector<uint16_t> screen(kScreenPixels);
  DrawPicture(screen.data(), x, y, pic);
  DrawPictureBlended(screen.data(), x, y, pic);
  DrawPictureTinted(screen.data(), x, y, pic, tint);
  DrawRawPicture(screen.data(), bytes.data(), bytes.size(), 240 + (x & 255), y & 255);
  return 0;
}
