// Decodes arbitrary bytes as a Windows bitmap file, makes the bitmap and
// draws it, plain and masked with itself, onto a small surface.

#include <cstdint>
#include <vector>

#include "game/media/picture/dib_surface.h"
#include "game/media/picture/gdi_bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);  // exactly the file's bytes
  GdiBitmap b{};
  if (LoadBitmapFiles(&b, bytes.data(), bytes.size(), bytes.data(), bytes.size())) {
    static DibSurface* target = [] {
      static DibSurface s;
      InitSurface(&s);
      CreateSurface(&s, nullptr, 64, 64, 16);
      return &s;
    }();
    DrawBitmap(&b, target->dc, -3, 5);
    DrawMasked(&b, target->dc, 10, -2);
  }
  ReleaseBitmap(&b);
  return 0;
}
