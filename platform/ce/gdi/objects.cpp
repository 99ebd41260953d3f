// The handle table of drawing objects and their creation, selection and
// deletion.
#include <cstring>
#include <unordered_map>
#include "platform/ce/gdi/gdi_internal.h"

namespace ce {
using namespace gdi;

namespace {
// Owns every object by handle value; erasing an entry destroys the object. A function-local static
// ensures the table exists before first use.
std::unordered_map<uintptr_t, std::unique_ptr<Object>>& Table() {
  static std::unordered_map<uintptr_t, std::unique_ptr<Object>> table;
  return table;
}
// Handles start at 0x10000 and step by 4 and are never handed out twice, so a deleted handle looks
// up as nothing.
uintptr_t g_next = 0x10000;

HGDIOBJ StockObject(int which);

std::unique_ptr<Bitmap> NewBitmap(int w, int h, int bpp, bool dib) {
  auto b = std::make_unique<Bitmap>();
  b->width = w;
  b->height = h;
  b->bpp = bpp;
  b->dib = dib;
  // DIB rows are padded to 32 bits, device bitmaps to 16 bits.
  int align = dib ? 32 : 16;
  // Rows padded to the alignment: a 10-pixel 4-bit DIB takes (40+31)/32 = 2 words, 8 bytes, while
  // a device bitmap takes (40+15)/16 = 3 halfwords, 6 bytes. Storage starts zeroed.
  b->stride = ((w * bpp + align - 1) / align) * (align / 8);
  b->storage.assign(size_t(b->stride) * h, 0);
  b->bits = b->storage.data();
  // Default 16-bit layout is 5-6-5; CreateDIBSection overrides it for BI_RGB.
  if (bpp == 16) {
    b->masks[0] = 0xF800;
    b->masks[1] = 0x07E0;
    b->masks[2] = 0x001F;
  } else if (bpp == 32) {
    b->masks[0] = 0xFF0000;
    b->masks[1] = 0xFF00;
    b->masks[2] = 0xFF;
  }
  return b;
}
}  // namespace

namespace gdi {
// Unknown, deleted and null handles all give null.
Object* Lookup(HGDIOBJ h) {
  auto it = Table().find(reinterpret_cast<uintptr_t>(h));
  return it == Table().end() ? nullptr : it->second.get();
}

HGDIOBJ Register(std::unique_ptr<Object> obj) {
  uintptr_t h = g_next;
  g_next += 4;
  Table()[h] = std::move(obj);
  return reinterpret_cast<HGDIOBJ>(h);
}

// Maintains selection counts, which keep DeleteObject from freeing selected objects. Selecting a
// bitmap also retargets the DC and resets its clip to the whole bitmap.
void SelectInto(DC* dc, Kind kind, HGDIOBJ obj) {
  HGDIOBJ* slot = kind == Kind::Bitmap  ? &dc->bitmap
                  : kind == Kind::Brush ? &dc->brush
                  : kind == Kind::Pen   ? &dc->pen
                                        : &dc->font;
  // Releasing the old object first makes reselecting the same object leave its count unchanged.
  if (Object* old = Lookup(*slot)) old->selections--;
  *slot = obj;
  Object* o = Lookup(obj);
  if (o) o->selections++;
  if (kind == Kind::Bitmap && o) {
    dc->target = static_cast<Bitmap*>(o);
    dc->clip = RECT{0, 0, dc->target->width, dc->target->height};
  }
}
}  // namespace gdi

namespace {
// Each stock object is created on first request and cached. Ids 9-12 fall to the default and give
// null without being cached, and HOLLOW_BRUSH shares NULL_BRUSH's id and object.
HGDIOBJ StockObject(int which) {
  static HGDIOBJ stock[14] = {};
  if (which < 0 || which > 13) return nullptr;
  if (stock[which]) return stock[which];
  std::unique_ptr<Object> o;
  auto brush = [](COLORREF c, bool null) {
    auto b = std::make_unique<Brush>();
    b->color = c;
    b->null = null;
    return b;
  };
  auto pen = [](COLORREF c, int style) {
    auto p = std::make_unique<Pen>();
    p->color = c;
    p->style = style;
    return p;
  };
  switch (which) {
    case WHITE_BRUSH:
      o = brush(RGB(255, 255, 255), false);
      break;
    case LTGRAY_BRUSH:
      o = brush(RGB(192, 192, 192), false);
      break;
    case GRAY_BRUSH:
      o = brush(RGB(128, 128, 128), false);
      break;
    case DKGRAY_BRUSH:
      o = brush(RGB(64, 64, 64), false);
      break;
    case BLACK_BRUSH:
      o = brush(RGB(0, 0, 0), false);
      break;
    case NULL_BRUSH:
      o = brush(0, true);
      break;
    case WHITE_PEN:
      o = pen(RGB(255, 255, 255), PS_SOLID);
      break;
    case BLACK_PEN:
      o = pen(RGB(0, 0, 0), PS_SOLID);
      break;
    case NULL_PEN:
      o = pen(0, PS_NULL);
      break;
    case SYSTEM_FONT: {
      auto f = std::make_unique<Font>();
      f->lf.lfHeight = -12;
      f->lf.lfWeight = FW_BOLD;
      const char16_t face[] = u"Tahoma";
      std::memcpy(f->lf.lfFaceName, face, sizeof face);
      o = std::move(f);
      break;
    }
    default:
      return nullptr;
  }
  // The stock flag makes DeleteObject return TRUE without erasing.
  o->stock = true;
  stock[which] = gdi::Register(std::move(o));
  return stock[which];
}
}  // namespace

HGDIOBJ GetStockObject(int which) { return StockObject(which); }

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* bmi, UINT usage, void** bits, HANDLE, DWORD) {
  // Clearing the out pointer first leaves it null on every failure.
  if (bits) *bits = nullptr;
  if (!bmi) return nullptr;
  const BITMAPINFOHEADER& h = bmi->bmiHeader;
  int bpp = h.biBitCount;
  if (h.biWidth <= 0 || h.biHeight == 0 || h.biWidth > 8192 || h.biHeight > 8192 || h.biHeight < -8192) return nullptr;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;
  if (h.biCompression != BI_RGB && !(h.biCompression == BI_BITFIELDS && (bpp == 16 || bpp == 32))) return nullptr;
  // A negative height means top-down rows; the stored height is its magnitude.
  int height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  auto b = NewBitmap(h.biWidth, height, bpp, true);
  b->topDown = h.biHeight < 0;
  if (bpp <= 8) {
    // Entry count is biClrUsed, or 2^bpp when zero, capped at 2^bpp: 4 bits with biClrUsed 0 gives
    // 16.
    size_t n = h.biClrUsed ? h.biClrUsed : (size_t(1) << bpp);
    if (n > (size_t(1) << bpp)) n = size_t(1) << bpp;
    b->palette.assign(bmi->bmiColors, bmi->bmiColors + n);
    if (usage == DIB_PAL_COLORS) {
      // Palette indices into the system palette: we have a plain grey ramp.
      for (size_t i = 0; i < n; ++i) {
        // Grey ramp over n entries: n = 4 gives 0, 85, 170, 255. The divisor guard keeps n = 1
        // from dividing by zero.
        BYTE v = BYTE(i * 255 / (n - 1 ? n - 1 : 1));
        b->palette[i] = RGBQUAD{v, v, v, 0};
      }
    }
    // Pads to the full 2^bpp with black, so any pixel index reads a palette entry.
    b->palette.resize(size_t(1) << bpp, RGBQUAD{0, 0, 0, 0});
  } else if (h.biCompression == BI_BITFIELDS) {
    // BI_BITFIELDS stores the red, green and blue masks in the first three colour slots.
    std::memcpy(b->masks, bmi->bmiColors, sizeof b->masks);
  } else if (bpp == 16) {
    // Plain 16-bit DIBs are 5-5-5, unlike NewBitmap's 5-6-5 default.
    b->masks[0] = 0x7C00;
    b->masks[1] = 0x03E0;
    b->masks[2] = 0x001F;
  }
  if (bits) *bits = b->bits;
  return reinterpret_cast<HBITMAP>(gdi::Register(std::move(b)));
}

// A 1-bit device bitmap becomes monochrome with no palette; 4 and 8 bits get a grey ramp, where 8
// bits gives entry i the grey level i.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bpp, const void* bits) {
  if (width <= 0 || height <= 0 || width > 8192 || height > 8192 || planes != 1) return nullptr;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return nullptr;
  auto b = NewBitmap(width, height, int(bpp), false);
  b->monoDevice = bpp == 1;
  if (bpp == 16) {
    b->masks[0] = 0xF800;
    b->masks[1] = 0x07E0;
    b->masks[2] = 0x001F;
  }
  if (bpp > 1 && bpp <= 8) {
    b->palette.resize(size_t(1) << bpp);
    for (size_t i = 0; i < b->palette.size(); ++i) {
      BYTE v = BYTE(i * 255 / (b->palette.size() - 1));
      b->palette[i] = RGBQUAD{v, v, v, 0};
    }
  }
  // Copies stride x height bytes, so the caller's buffer must use the 16-bit row padding.
  if (bits) std::memcpy(b->bits, bits, b->storage.size());
  return reinterpret_cast<HBITMAP>(gdi::Register(std::move(b)));
}

// Screen or invalid DCs give 16 bits. A memory DC copies its bitmap's depth, so a fresh memory DC,
// still holding its 1 x 1 monochrome bitmap, yields a monochrome bitmap. Palettised targets also
// pass on their palette.
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height) {
  DC* dc = AsDC(hdc);
  int bpp = 16;
  if (dc && !dc->screen && dc->target) bpp = dc->target->bpp;
  if (dc && !dc->screen && dc->target && dc->target->bpp <= 8 && !dc->target->monoDevice) {
    HBITMAP h = CreateBitmap(width, height, 1, UINT(bpp), nullptr);
    if (auto* b = As<Bitmap>(reinterpret_cast<HGDIOBJ>(h), Kind::Bitmap)) b->palette = dc->target->palette;
    return h;
  }
  return CreateBitmap(width, height, 1, UINT(bpp), nullptr);
}

HDC CreateCompatibleDC(HDC) {
  auto dc = std::make_unique<DC>();
  DC* raw = dc.get();
  HGDIOBJ h = gdi::Register(std::move(dc));
  // A new memory DC holds a 1 x 1 monochrome bitmap, as usual.
  static HGDIOBJ defaultBitmap = nullptr;
  // One shared default bitmap, marked stock so that deleting it is ignored.
  if (!defaultBitmap) {
    defaultBitmap = CreateBitmap(1, 1, 1, 1, nullptr);
    Lookup(defaultBitmap)->stock = true;
  }
  // Selecting through SelectInto counts these selections like any others.
  SelectInto(raw, Kind::Bitmap, defaultBitmap);
  SelectInto(raw, Kind::Brush, StockObject(WHITE_BRUSH));
  SelectInto(raw, Kind::Pen, StockObject(BLACK_PEN));
  SelectInto(raw, Kind::Font, StockObject(SYSTEM_FONT));
  return reinterpret_cast<HDC>(h);
}

BOOL DeleteDC(HDC hdc) {
  DC* dc = AsDC(hdc);
  if (!dc) return FALSE;
  // Releases the selections before erasing, so the objects can be deleted afterwards.
  for (HGDIOBJ o : {dc->bitmap, dc->brush, dc->pen, dc->font})
    if (Object* obj = Lookup(o)) obj->selections--;
  Table().erase(reinterpret_cast<uintptr_t>(hdc));
  return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ obj) {
  DC* dc = AsDC(hdc);
  Object* o = Lookup(obj);
  if (!dc || !o || o->kind == Kind::DC) return nullptr;
  // A screen DC keeps the screen as its target.
  if (o->kind == Kind::Bitmap && dc->screen) return nullptr;
  // Returns the previously selected handle of the same kind.
  HGDIOBJ old = o->kind == Kind::Bitmap  ? dc->bitmap
                : o->kind == Kind::Brush ? dc->brush
                : o->kind == Kind::Pen   ? dc->pen
                                         : dc->font;
  SelectInto(dc, o->kind, obj);
  return old;
}

BOOL DeleteObject(HGDIOBJ obj) {
  Object* o = Lookup(obj);
  if (!o || o->kind == Kind::DC) return FALSE;
  if (o->stock) return TRUE;
  // Deleting an object still selected into a DC would leave the DC drawing
  // into freed memory; it is refused instead.
  if (o->selections > 0) return FALSE;
  Table().erase(reinterpret_cast<uintptr_t>(obj));
  return TRUE;
}

// A null `out` asks for the needed size; a buffer too small gives 0 and nothing copied.
int GetObjectW(HGDIOBJ obj, int size, void* out) {
  Object* o = Lookup(obj);
  if (!o) return 0;
  switch (o->kind) {
    case Kind::Bitmap: {
      auto* b = static_cast<Bitmap*>(o);
      // bmBits is given only for DIB sections.
      BITMAP bm{0, b->width, b->height, b->stride, 1, WORD(b->bpp), b->dib ? b->bits : nullptr};
      if (!out) return sizeof bm;
      if (size < int(sizeof bm)) return 0;
      std::memcpy(out, &bm, sizeof bm);
      return sizeof bm;
    }
    case Kind::Brush: {
      auto* b = static_cast<Brush*>(o);
      LOGBRUSH lb{b->null ? BS_NULL : BS_SOLID, b->color, 0};
      if (!out) return sizeof lb;
      if (size < int(sizeof lb)) return 0;
      std::memcpy(out, &lb, sizeof lb);
      return sizeof lb;
    }
    case Kind::Pen: {
      auto* p = static_cast<Pen*>(o);
      LOGPEN lp{UINT(p->style), POINT{p->width, 0}, p->color};
      if (!out) return sizeof lp;
      if (size < int(sizeof lp)) return 0;
      std::memcpy(out, &lp, sizeof lp);
      return sizeof lp;
    }
    case Kind::Font: {
      auto* f = static_cast<Font*>(o);
      if (!out) return sizeof f->lf;
      if (size < int(sizeof f->lf)) return 0;
      std::memcpy(out, &f->lf, sizeof f->lf);
      return sizeof f->lf;
    }
    case Kind::DC:
      return 0;
  }
  return 0;
}

HBRUSH CreateSolidBrush(COLORREF color) {
  auto b = std::make_unique<Brush>();
  // Colours are stored as 24 bits, dropping the top byte.
  b->color = color & 0xFFFFFF;
  return reinterpret_cast<HBRUSH>(gdi::Register(std::move(b)));
}

HPEN CreatePen(int style, int width, COLORREF color) {
  auto p = std::make_unique<Pen>();
  p->style = style;
  // Widths below 1 become 1.
  p->width = width < 1 ? 1 : width;
  p->color = color & 0xFFFFFF;
  return reinterpret_cast<HPEN>(gdi::Register(std::move(p)));
}

HFONT CreateFontIndirectW(const LOGFONTW* lf) {
  if (!lf) return nullptr;
  auto f = std::make_unique<Font>();
  f->lf = *lf;
  // Forces the face name to end within the array.
  f->lf.lfFaceName[LF_FACESIZE - 1] = 0;
  return reinterpret_cast<HFONT>(gdi::Register(std::move(f)));
}

namespace {
// Stores a DC setting and returns the one it replaces (`fail` for a bad DC).
template <class T>
T Replace(HDC hdc, T DC::*field, T value, T fail) {
  DC* dc = AsDC(hdc);
  if (!dc) return fail;
  T old = dc->*field;
  dc->*field = value;
  return old;
}
template <class T>
T Read(HDC hdc, T DC::*field, T fail) {
  DC* dc = AsDC(hdc);
  return dc ? dc->*field : fail;
}
}  // namespace

// A bad DC gives CLR_INVALID; stored colours keep only 24 bits.
COLORREF SetTextColor(HDC hdc, COLORREF c) { return Replace(hdc, &DC::textColor, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC hdc) { return Read(hdc, &DC::textColor, CLR_INVALID); }
COLORREF SetBkColor(HDC hdc, COLORREF c) { return Replace(hdc, &DC::bkColor, c & 0xFFFFFF, CLR_INVALID); }
int SetBkMode(HDC hdc, int mode) {
  // Unknown modes give 0 and leave the DC unchanged.
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return Replace(hdc, &DC::bkMode, mode, 0);
}

}  // namespace ce
