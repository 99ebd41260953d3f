// Inside the drawing subset: the objects behind the handles, pixel access
// per bitmap format, and the DC record. Shared by the gdi sources and the
// window layer's DCs; not for programs.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/ce/gdi/gdi.h"

namespace ce::gdi {

enum class Kind { Bitmap, Brush, Pen, Font, DC };

struct Object {
  explicit Object(Kind k) : kind(k) {}
  virtual ~Object() = default;
  Kind kind;
  bool stock = false;
  int selections = 0;  // DCs that have it selected; such objects are not deleted
};

// A bitmap: a DIB section, a device-dependent bitmap, or the screen itself.
struct Bitmap : Object {
  Bitmap() : Object(Kind::Bitmap) {}
  int width = 0, height = 0, bpp = 0, stride = 0;
  bool topDown = true;
  bool dib = false;         // made by CreateDIBSection
  bool monoDevice = false;  // 1-bit device bitmap: 0 = text colour, 1 = background
  uint8_t* bits = nullptr;
  std::vector<uint8_t> storage;
  std::vector<RGBQUAD> palette;   // 1, 4 and 8 bits
  uint32_t masks[3] = {0, 0, 0};  // 16 and 32 bits: red, green, blue
  uint8_t* Row(int y) const { return bits + size_t(topDown ? y : height - 1 - y) * stride; }
};

struct Brush : Object {
  Brush() : Object(Kind::Brush) {}
  bool null = false;
  COLORREF color = 0;
};

struct Pen : Object {
  Pen() : Object(Kind::Pen) {}
  int style = PS_SOLID;
  int width = 1;
  COLORREF color = 0;
};

struct Font : Object {
  Font() : Object(Kind::Font) {}
  LOGFONTW lf{};
};

struct DC : Object {
  DC() : Object(Kind::DC) {}
  Bitmap* target = nullptr;  // the selected bitmap, or the screen
  bool screen = false;
  int originX = 0, originY = 0;  // added to every coordinate
  RECT clip{0, 0, 0, 0};         // in target pixels
  HGDIOBJ bitmap = nullptr, brush = nullptr, pen = nullptr, font = nullptr;
  COLORREF textColor = RGB(0, 0, 0), bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  POINT pos{0, 0};
};

Object* Lookup(HGDIOBJ h);
template <class T>
T* As(HGDIOBJ h, Kind k) {
  Object* o = Lookup(h);
  return o && o->kind == k ? static_cast<T*>(o) : nullptr;
}
inline DC* AsDC(HDC h) { return As<DC>(reinterpret_cast<HGDIOBJ>(h), Kind::DC); }
HGDIOBJ Register(std::unique_ptr<Object> obj);

// The bitmap standing for the emulated screen.
Bitmap* ScreenBitmap();
void SelectInto(DC* dc, Kind kind, HGDIOBJ obj);

// Pixel access in a bitmap's own format ("native" values) and as colours.
uint32_t GetNative(const Bitmap& b, int x, int y);
void SetNative(Bitmap& b, int x, int y, uint32_t v);
COLORREF NativeToColor(const Bitmap& b, uint32_t v, const DC* dc);
uint32_t ColorToNative(const Bitmap& b, COLORREF c, const DC* dc);
uint32_t NativeMask(const Bitmap& b);
// Blends colour `c` over the pixel with coverage 0-255.
void BlendPixel(Bitmap& b, int x, int y, COLORREF c, int coverage, const DC* dc);

// Clips a rectangle (target pixels) to the DC; false when nothing is left.
bool ClipToDC(const DC& dc, RECT* r);
void TouchTarget(const DC& dc);

// Fills a target rectangle (already clipped) with a colour.
void FillTarget(DC& dc, const RECT& r, COLORREF c);

}  // namespace ce::gdi
