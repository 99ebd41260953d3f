/*
 * Turns a Windows bitmap held in memory into packed 16-bit pixels. The bytes are decoded and made
 * into a GDI bitmap, which is blitted into a 16-bit DIB surface of the kept size. The surface's
 * rows are then copied out one by one.
 */
#include "game/records/courses/course_picture.h"

#include <algorithm>
#include <cstring>

#include "game/media/picture/dib_surface.h"
#include "game/media/picture/windows_bitmap.h"

namespace {

constexpr int kMaxPreviewWidth = 240;

}  // namespace

bool CoursePictureToPixels(const uint8_t* bytes, size_t size, uint16_t* pixels, size_t capacity, int* width,
                           int* height) {
  *width = 0;
  *height = 0;
  WindowsBitmap decoded{};
  if (bytes == nullptr || !DecodeWindowsBitmap(bytes, size, &decoded)) return false;
  const int w = static_cast<int>(decoded.width);
  const int h = static_cast<int>(decoded.height);
  if (w <= 0 || h <= 0) return false;
  const int keptWidth = std::min(w, kMaxPreviewWidth);
  // With capacity 15400 and a 300×100 picture, keptWidth is 240 and keptHeight is min(100, 15400 /
  // 240 = 64) = 64.
  const int keptHeight = std::min<int>(h, static_cast<int>(capacity / static_cast<size_t>(keptWidth)));
  if (keptHeight <= 0) return false;

  void* bitmapBits = nullptr;
  ce::HBITMAP bitmap = CreateBitmapFromDecoded(decoded, &bitmapBits);
  if (bitmap == nullptr) return false;
  bool drawn = false;
  ce::HDC source = ce::CreateCompatibleDC(nullptr);
  DibSurface surface;
  InitSurface(&surface);
  if (source != nullptr && CreateSurface(&surface, nullptr, keptWidth, keptHeight, 16)) {
    ce::HGDIOBJ old = ce::SelectObject(source, bitmap);
    drawn = ce::BitBlt(surface.dc, 0, 0, keptWidth, keptHeight, source, 0, 0, ce::SRCCOPY);
    // The bitmap is selected out again before the DC and the bitmap are deleted, since GDI does
    // not delete an object still selected into a DC.
    ce::SelectObject(source, old);
    const auto* rows = static_cast<const uint8_t*>(surface.bits);
    // Surface rows lie stride bytes apart, which can exceed keptWidth * 2, so each row is copied
    // separately to pack the output at keptWidth.
    for (int y = 0; drawn && y < keptHeight; ++y)
      std::memcpy(pixels + static_cast<size_t>(y) * keptWidth, rows + static_cast<size_t>(y) * surface.stride,
                  static_cast<size_t>(keptWidth) * 2);
  }
  ReleaseSurface(&surface);
  if (source != nullptr) ce::DeleteDC(source);
  ce::DeleteObject(bitmap);
  if (!drawn) return false;
  *width = keptWidth;
  *height = keptHeight;
  return true;
}
