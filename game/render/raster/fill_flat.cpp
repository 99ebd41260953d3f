#include "game/render/raster/colour.h"
#include "game/render/raster/fillers.h"
#include "game/render/raster/polygon_walk.h"

namespace {

// kBlend: average with the target; kTest: strict depth test; kWrite: store r.
template <bool kBlend, bool kTest, bool kWrite>
struct FlatSpan {
  static constexpr bool kTwo = false, kLit = false;
  uint16_t colour;
  int targetWidth;
  void operator()(uint16_t* row, float* z, int xl, int xr, const EdgeStepper& L, const EdgeStepper& R, int) const {
    const int width = xr - xl + 1;
    const int last = xr < targetWidth - 1 ? xr : targetWidth - 1;
    if (!kTest) {
      for (int x = xl < 0 ? 0 : xl; x <= last; ++x) row[x] = kBlend ? Average(colour, row[x]) : colour;
      return;
    }
    // Depth steps pixel by pixel from the span's left end, also through
    // columns left of the target, so a clipped span tests the same depths.
    const float dr = (R.r() - L.r()) / static_cast<float>(width);
    float r = L.r();
    for (int x = xl; x <= last; ++x, r += dr) {
      if (x < 0 || !(z[x] < r)) continue;
      if (kWrite) z[x] = r;
      row[x] = kBlend ? Average(colour, row[x]) : colour;
    }
  }
};

template <bool kBlend, bool kTest, bool kWrite>
void Flat(const ScreenVertex* v, int n) {
  if (kTest && !Raster().zbuffer) return;
  FlatSpan<kBlend, kTest, kWrite> span{Raster().flatColour, Raster().target.width};
  WalkPolygon(v, n, span);
}

}  // namespace

void FillFlat(const ScreenVertex* v, int n) { Flat<false, false, false>(v, n); }
void FillFlatHalf(const ScreenVertex* v, int n) { Flat<true, false, false>(v, n); }
void FillFlatDepth(const ScreenVertex* v, int n) { Flat<false, true, false>(v, n); }
void FillFlatHalfDepth(const ScreenVertex* v, int n) { Flat<true, true, false>(v, n); }
void FillFlatDepthWrite(const ScreenVertex* v, int n) { Flat<false, true, true>(v, n); }
