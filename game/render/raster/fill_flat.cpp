#include "game/render/raster/colour.h"
#include "game/render/raster/fillers.h"
#include "game/render/raster/polygon_walk.h"

namespace {

// kBlend: average with the target; kTest: strict depth test; kWrite: store r.
template <bool kBlend, bool kTest, bool kWrite>
struct FlatSpan {
  uint16_t colour;
  void operator()(uint16_t* row, float* z, int xl, int xr, const EdgeStepper& L, const EdgeStepper& R, int) const {
    const int width = xr - xl + 1;
    int x0, x1, skip;
    if (!ClipSpan(xl, xr, Raster().target.width, &x0, &x1, &skip)) return;
    float r = L.r, dr = 0;
    if (kTest) {
      dr = (R.r - L.r) / static_cast<float>(width);
      r += dr * static_cast<float>(skip);
    }
    for (int x = x0; x <= x1; ++x) {
      if (!kTest || z[x] < r) {
        if (kWrite) z[x] = r;
        row[x] = kBlend ? Average(colour, row[x]) : colour;
      }
      if (kTest) r += dr;
    }
  }
};

template <bool kBlend, bool kTest, bool kWrite>
void Flat(const ScreenVertex* v, int n) {
  if (kTest && !Raster().zbuffer) return;
  FlatSpan<kBlend, kTest, kWrite> span{Raster().flatColour};
  WalkPolygon(v, n, span);
}

}  // namespace

void FillFlat(const ScreenVertex* v, int n) { Flat<false, false, false>(v, n); }
void FillFlatHalf(const ScreenVertex* v, int n) { Flat<true, false, false>(v, n); }
void FillFlatDepth(const ScreenVertex* v, int n) { Flat<false, true, false>(v, n); }
void FillFlatHalfDepth(const ScreenVertex* v, int n) { Flat<true, true, false>(v, n); }
void FillFlatDepthWrite(const ScreenVertex* v, int n) { Flat<false, true, true>(v, n); }
