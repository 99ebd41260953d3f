// The GDI paths a frame may take: a full-screen copy between 16-bit
// surfaces, an 8-bit palettised surface onto a 16-bit one, and text.
#include <benchmark/benchmark.h>
#include <cstring>
#include "platform/ce/gdi/gdi.h"

using namespace ce;

namespace {
// A 240 x 320 DIB section selected into its own memory DC. The negative height makes the rows run
// top-down. The 16-bit form uses BI_BITFIELDS with 5-6-5 masks placed where the colour table goes,
// and the 8-bit form gets a generated 256-colour palette.
struct Surface {
  HBITMAP bitmap;
  HDC dc;
  Surface(int bpp) {
    // Room for the header plus 256 RGBQUADs, enough for either the palette or the three masks.
    struct {
      BITMAPINFOHEADER h;
      RGBQUAD colors[256];
    } info{};
    info.h = BITMAPINFOHEADER{
        sizeof(BITMAPINFOHEADER), 240, -320, 1, WORD(bpp), bpp == 16 ? BI_BITFIELDS : BI_RGB, 0, 0, 0, 0, 0};
    if (bpp == 16) {
      DWORD masks[3] = {0xF800, 0x07E0, 0x001F};
      std::memcpy(info.colors, masks, sizeof masks);
    } else {
      for (int i = 0; i < 256; ++i) info.colors[i] = RGBQUAD{BYTE(i), BYTE(255 - i), BYTE(i * 7), 0};
    }
    void* bits;
    bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    // Fills every pixel byte: 240 x 320 x 16 / 8 = 153,600 bytes at 16 bpp, and 76,800 bytes at 8
    // bpp.
    std::memset(bits, 0x5A, size_t(240 * 320 * bpp / 8));
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
  }
  // The DC is deleted first, so the bitmap is no longer selected into a DC when it is deleted.
  ~Surface() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
};

void BM_Copy16To16(benchmark::State& state) {
  Surface a(16), b(16);
  for (auto _ : state) BitBlt(b.dc, 0, 0, 240, 320, a.dc, 0, 0, SRCCOPY);
}
BENCHMARK(BM_Copy16To16);

void BM_Copy8To16(benchmark::State& state) {
  Surface a(8), b(16);
  for (auto _ : state) BitBlt(b.dc, 0, 0, 240, 320, a.dc, 0, 0, SRCCOPY);
}
BENCHMARK(BM_Copy8To16);

void BM_Stretch8To16Double(benchmark::State& state) {
  Surface a(8), b(16);
  // The 120 x 160 source is stretched onto the 240 x 320 destination, doubling each dimension.
  for (auto _ : state) StretchBlt(b.dc, 0, 0, 240, 320, a.dc, 0, 0, 120, 160, SRCCOPY);
}
BENCHMARK(BM_Stretch8To16Double);

// lfEscapement is in tenths of a degree, so the arguments 0 and 2700 draw the text level and
// turned 270 degrees. The face-name copy is 14 bytes: six 2-byte characters plus the 2-byte
// terminator.
void BM_TextTurned(benchmark::State& state) {
  Surface b(16);
  LOGFONTW lf{};
  lf.lfHeight = 28;
  lf.lfWeight = FW_BOLD;
  lf.lfEscapement = LONG(state.range(0));
  std::memcpy(lf.lfFaceName, u"Tahoma", 14);
  HFONT f = CreateFontIndirectW(&lf);
  SelectObject(b.dc, f);
  SetBkMode(b.dc, TRANSPARENT);
  for (auto _ : state) ExtTextOutW(b.dc, 120, 20, 0, nullptr, u"Hole 18 Par 4", 13, nullptr);
  // The stock font is selected back before f is deleted, so the font is not deleted while still
  // selected.
  SelectObject(b.dc, GetStockObject(SYSTEM_FONT));
  DeleteObject(f);
}
BENCHMARK(BM_TextTurned)->Arg(0)->Arg(2700);
}  // namespace
