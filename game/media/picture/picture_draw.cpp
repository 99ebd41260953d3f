// Sprite drawing of ".lle" pictures: a fast path for pictures wholly inside
// the buffer and a clipping path otherwise, shared by the three ways of
// putting a pixel down (copy, blend, tint).

#include <bit>
#include <cstring>

#include "game/media/picture/picture.h"

static_assert(std::endian::native == std::endian::little, "pictures are stored little-endian");

namespace {

inline uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

struct CopyOp {
  void operator()(uint16_t* d, const uint8_t* s, int n) const { std::memcpy(d, s, static_cast<size_t>(n) * 2); }
};

struct BlendOp {
  void operator()(uint16_t* d, const uint8_t* s, int n) const {
    for (int i = 0; i < n; ++i) {
      PixelChannels a = SplitPixel(d[i]), b = SplitPixel(U16(s + 2 * i));
      d[i] = MakePixel((a.r + b.r) / 2, (a.g + b.g) / 2, (a.b + b.b) / 2);
    }
  }
};

struct TintOp {
  PixelChannels t;
  void operator()(uint16_t* d, const uint8_t* s, int n) const {
    for (int i = 0; i < n; ++i) {
      PixelChannels p = SplitPixel(U16(s + 2 * i));
      int r = p.r == t.r ? t.r : t.r * p.r / 32;
      int g = p.g == t.g ? t.g : t.g * p.g / 64;
      int b = p.b == t.b ? t.b : t.b * p.b / 32;
      d[i] = MakePixel(r, g, b);
    }
  }
};

// Walks one row record starting at p, calling emit(column, pixels, count) for
// each stored span. Returns the next record, or null when a run passes the
// width (the picture is damaged).
template <class Emit>
inline const uint8_t* WalkRow(const uint8_t* p, int width, Emit&& emit) {
  int n = U16(p);
  p += 2;
  if (n == 1) {
    emit(0, p, width);
    return p + 2 * width;
  }
  int col = 0;
  for (int run = 1; run < n; ++run) {
    int skip = U16(p), len = U16(p + 2);
    p += 4;
    col += skip;
    if (col + len > width) return nullptr;
    emit(col, p, len);
    p += 2 * len;
    col += len;
  }
  return p;
}

template <class Op>
void Draw(uint16_t* dest, int x, int y, const Picture* pic, const Op& op) {
  if (!pic || !dest) return;
  auto* bytes = reinterpret_cast<const uint8_t*>(pic);
  const int w = U16(bytes), h = U16(bytes + 2);
  const uint8_t* p = bytes + 4;

  if (x >= 0 && y >= 0 && x + w <= kScreenWidth && y + h <= kScreenHeight) {
    for (int row = 0; row < h && p; ++row) {
      uint16_t* d = dest + (y + row) * kScreenWidth + x;
      p = WalkRow(p, w, [&](int col, const uint8_t* s, int n) { op(d + col, s, n); });
    }
    return;
  }

  if (y < -h || y >= kScreenHeight || x < -w || x >= kScreenWidth) return;
  int first = y < 0 ? -y : 0;
  int last = y + h > kScreenHeight ? kScreenHeight - y : h;  // rows [first, last)
  int lo = x < 0 ? -x : 0;                                   // picture columns [lo, hi)
  int hi = x + w > kScreenWidth ? kScreenWidth - x : w;
  for (int row = 0; row < first && p; ++row) p = WalkRow(p, w, [](int, const uint8_t*, int) {});
  for (int row = first; row < last && p; ++row) {
    uint16_t* d = dest + (y + row) * kScreenWidth + x;
    p = WalkRow(p, w, [&](int col, const uint8_t* s, int n) {
      int a = col < lo ? lo : col;
      int b = col + n > hi ? hi : col + n;
      if (a < b) op(d + a, s + 2 * (a - col), b - a);
    });
  }
}

}  // namespace

void DrawPicture(uint16_t* dest, int x, int y, const Picture* pic) { Draw(dest, x, y, pic, CopyOp{}); }

void DrawPictureBlended(uint16_t* dest, int x, int y, const Picture* pic) { Draw(dest, x, y, pic, BlendOp{}); }

void DrawPictureTinted(uint16_t* dest, int x, int y, const Picture* pic, uint16_t tint) {
  Draw(dest, x, y, pic, TintOp{SplitPixel(tint)});
}

int PictureWidth(const Picture* pic) { return pic ? U16(reinterpret_cast<const uint8_t*>(pic)) : 0; }

int PictureHeight(const Picture* pic) { return pic ? U16(reinterpret_cast<const uint8_t*>(pic) + 2) : 0; }
