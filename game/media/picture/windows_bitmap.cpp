/*
 * Checks a Windows bitmap held in memory and turns it into a DIB section. DecodeWindowsBitmap
 * validates the headers, the colour table and the rows against `size` and leaves pointers into the
 * caller's bytes. Those bytes must therefore stay alive until CreateBitmapFromDecoded has copied
 * the rows into the new bitmap's own memory.
 */
#include "game/media/picture/windows_bitmap.h"

#include <cstring>
#include <vector>

namespace {

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

constexpr uint32_t kMaxSide = 4096;

}  // namespace

bool DecodeWindowsBitmap(const uint8_t* bytes, size_t size, WindowsBitmap* out) {
  *out = WindowsBitmap{};
  if (!bytes) return false;
  size_t infoAt = 0;
  size_t pixelsAt = 0;  // 0: right after the colour table
  // With the 14-byte file header, the pixel offset comes from it; without that header, the pixels
  // follow the colour table.
  if (size >= 14 && bytes[0] == 'B' && bytes[1] == 'M') {
    infoAt = 14;
    pixelsAt = U32(bytes + 10);
  }
  if (size - infoAt < sizeof(ce::BITMAPINFOHEADER)) return false;
  const uint8_t* h = bytes + infoAt;
  uint32_t headerSize = U32(h);
  // Larger headers are accepted, and the colour table starts after the whole header.
  if (headerSize < sizeof(ce::BITMAPINFOHEADER) || headerSize > size - infoAt) return false;
  std::memcpy(&out->info, h, sizeof out->info);
  const ce::BITMAPINFOHEADER& info = out->info;
  const int bits = info.biBitCount;
  if (info.biCompression != ce::BI_RGB || info.biPlanes != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 24))
    return false;
  // A negative height marks top-down rows; either sign is limited to 4096.
  if (info.biWidth <= 0 || info.biHeight == 0 || info.biHeight < -static_cast<int32_t>(kMaxSide) ||
      static_cast<uint32_t>(info.biWidth) > kMaxSide || info.biHeight > static_cast<int32_t>(kMaxSide))
    return false;
  out->width = static_cast<uint32_t>(info.biWidth);
  out->height = static_cast<uint32_t>(info.biHeight < 0 ? -info.biHeight : info.biHeight);
  // Rows pad to 4 bytes: width 10 at 4 bits is 40 bits, giving 8 bytes, and width 5 at 24 bits
  // gives 16 bytes.
  out->stride = (out->width * bits + 31) / 32 * 4;

  size_t tableAt = infoAt + headerSize;
  if (bits <= 8) {
    // A biClrUsed of 0 means the full 2^bits entries.
    uint32_t count = info.biClrUsed ? info.biClrUsed : 1u << bits;
    if (count > (1u << bits)) return false;
    if (count * 4 > size - tableAt) return false;
    out->colours = bytes + tableAt;
    out->colourCount = count;
  }
  if (pixelsAt == 0) pixelsAt = tableAt + out->colourCount * 4;
  if (pixelsAt < tableAt + out->colourCount * 4 || pixelsAt > size) return false;
  if (static_cast<uint64_t>(out->stride) * out->height > size - pixelsAt) return false;
  out->header = reinterpret_cast<const ce::BITMAPINFOHEADER*>(h);
  out->pixels = bytes + pixelsAt;
  return true;
}

ce::HBITMAP CreateBitmapFromDecoded(const WindowsBitmap& bmp, void** bits) {
  *bits = nullptr;
  struct {
    ce::BITMAPINFOHEADER h;
    ce::RGBQUAD colours[256];
  } info{};
  info.h = bmp.info;
  // Only the plain header was copied, so biSize is set to match it and the colour table follows
  // directly after.
  info.h.biSize = sizeof(ce::BITMAPINFOHEADER);
  info.h.biClrUsed = bmp.colourCount;
  if (bmp.colours) std::memcpy(info.colours, bmp.colours, bmp.colourCount * 4);
  ce::HBITMAP b = ce::CreateDIBSection(nullptr, reinterpret_cast<const ce::BITMAPINFO*>(&info), ce::DIB_RGB_COLORS,
                                       bits, nullptr, 0);
  if (!b || !*bits) {
    if (b) ce::DeleteObject(b);
    *bits = nullptr;
    return nullptr;
  }
  // Same depth, orientation and row padding: the rows copy as they are.
  std::memcpy(*bits, bmp.pixels, static_cast<size_t>(bmp.stride) * bmp.height);
  return b;
}
