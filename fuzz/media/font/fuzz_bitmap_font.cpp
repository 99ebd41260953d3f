// Loads arbitrary bytes as a ".fnt" file and draws and measures text with it,
// clipped to a rectangle taken from the input.

#include <cstdint>
#include <vector>

#include "game/media/font/bitmap_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);  // exactly the file's bytes
  BitmapFont* font = CreateFont();
  LoadFontFromBytes(font, bytes.data(), bytes.size());
  static std::vector<uint16_t> screen(240 * 320);
  int x = size > 0 ? data[0] - 40 : 0, y = size > 1 ? data[1] + data[1] - 60 : 0;
  DrawString(font, screen.data(), x, y, 0xFFFF, "Hole 1\nPar 4 \x80\xff");
  FontRect clip{size > 2 ? data[2] - 20 : 0, 10, 200, size > 3 ? data[3] + 100 : 300};
  SetClipRectCopy(font, clip);
  DrawFormat(font, screen.data(), y, x, 0x07E0, "%d yards", x * y);
  int w, h;
  MeasureFormat(font, &w, &h, "%s", "Teeline\n2");
  DestroyFont(font);
  return 0;
}
