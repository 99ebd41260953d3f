// The emulated screen's frame, its change flag, the overlay painted over it
// when shown, and DCs that draw onto it.
#include "platform/ce/gdi/screen.h"
#include <cstring>
#include "platform/ce/gdi/gdi_internal.h"

namespace ce::screen {

namespace {
// The single frame that Pixels() exposes, that screen DCs draw into through ScreenBitmap, and that
// Compose copies whole (kPixels 16-bit values).
uint16_t g_frame[kPixels];
bool g_changed = false;
OverlayPainter g_overlay = nullptr;
}  // namespace

uint16_t* Pixels() { return g_frame; }
void MarkChanged() { g_changed = true; }
// Reading clears the flag, so each batch of changes is reported to one caller once.
bool TakeChanged() {
  bool c = g_changed;
  g_changed = false;
  return c;
}
void SetOverlayPainter(OverlayPainter p) { g_overlay = p; }

// The overlay is painted on the copy only, so the frame itself never holds the bars; out must have
// room for kPixels values.
void Compose(uint16_t* out) {
  std::memcpy(out, g_frame, sizeof g_frame);
  if (g_overlay) g_overlay(out);
}

HDC CreateScreenDC(int x, int y, const RECT& clip) {
  HDC h = CreateCompatibleDC(nullptr);
  gdi::DC* dc = gdi::AsDC(h);
  gdi::SelectInto(dc, gdi::Kind::Bitmap, nullptr);
  // Drawing goes straight into the shared screen bitmap, so every screen DC writes g_frame.
  dc->target = gdi::ScreenBitmap();
  dc->screen = true;
  dc->originX = x;
  dc->originY = y;
  RECT whole{0, 0, kWidth, kHeight};
  // The caller's clip is cut to the 240 x 320 screen: {-10, 0, 100, 50} becomes {0, 0, 100, 50}.
  // With no overlap, IntersectRect leaves an empty clip.
  IntersectRect(&dc->clip, &clip, &whole);
  return h;
}

HDC CreateBufferDC(uint16_t* pixels) {
  auto b = std::make_unique<gdi::Bitmap>();
  b->width = kWidth;
  b->height = kHeight;
  b->bpp = 16;
  b->stride = kWidth * 2;
  b->bits = reinterpret_cast<uint8_t*>(pixels);
  // RGB565 layout: red in the top 5 bits, green in the middle 6, blue in the low 5.
  b->masks[0] = 0xF800;
  b->masks[1] = 0x07E0;
  b->masks[2] = 0x001F;
  HGDIOBJ bitmap = gdi::Register(std::move(b));
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  return dc;
}

void DeleteBufferDC(HDC dc) {
  gdi::DC* d = gdi::AsDC(dc);
  if (!d) return;
  // The bitmap handle is read before DeleteDC, because the DC is gone afterwards; the bitmap
  // registered by CreateBufferDC is then deleted.
  HGDIOBJ bitmap = d->bitmap;
  DeleteDC(dc);
  DeleteObject(bitmap);
}

}  // namespace ce::screen

namespace ce::gdi {
Bitmap* ScreenBitmap() {
  // Built on the first call only. It wraps g_frame with RGB565 masks and is registered as a stock
  // object, and the registry keeps ownership while the raw pointer is cached.
  static Bitmap* b = [] {
    auto s = std::make_unique<Bitmap>();
    s->width = screen::kWidth;
    s->height = screen::kHeight;
    s->bpp = 16;
    s->stride = screen::kWidth * 2;
    s->bits = reinterpret_cast<uint8_t*>(screen::Pixels());
    s->masks[0] = 0xF800;
    s->masks[1] = 0x07E0;
    s->masks[2] = 0x001F;
    s->stock = true;
    Bitmap* raw = s.get();
    Register(std::move(s));
    return raw;
  }();
  return b;
}
}  // namespace ce::gdi
