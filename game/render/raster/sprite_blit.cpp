#include "game/render/raster/sprite_blit.h"

#include <cstring>

#include "game/render/raster/colour.h"
#include "game/render/raster/lane_kernels.h"

namespace {

int g_generalMode = 0;

struct SpriteTex {
  const uint16_t* texels;
  uint32_t mask;
  uint32_t width;
};

// A texel's blue, green and red in bits 0, 21 and 43 of one word, so one
// multiply weights all three. The weights (products of 8-bit fractions) sum
// to 2^16, so a channel's weighted sum stays below 2^21 (2^22 for green) and
// never reaches the next channel. The three copies of the texel do not
// overlap, so the multiply is three shifts and ors.
inline uint64_t Channels(uint16_t c) { return (c * 0x000100010001ull) & (31ull | 63ull << 21 | 31ull << 43); }

inline uint16_t Target(const uint16_t* t, int W, int H, int x, int y) {
  if (x >= W) x = W - 1;
  if (y >= H) y = H - 1;
  return t[static_cast<long>(y) * W + x];
}

bool Inside(const SpriteSpan& s) {
  const RenderVars& rv = Raster();
  return rv.target.pixels && s.left >= 0 && s.top >= 0 && s.right <= rv.target.width && s.bottom <= rv.target.height &&
         s.left < s.right && s.top < s.bottom;
}

void Save(const SpriteSpan& s) {
  if (!s.save || !Inside(s)) return;
  const RenderVars& rv = Raster();
  const uint16_t* t = static_cast<const uint16_t*>(rv.target.pixels);
  const int w = s.right - s.left;
  for (int y = s.top; y < s.bottom; ++y)
    std::memcpy(s.save + static_cast<long>(y - s.top) * w, t + static_cast<long>(y) * rv.target.width + s.left,
                static_cast<size_t>(w) * 2);
}

// kBilinear: 2x2 taps with edge blending; kTest / kWrite: depth; kHalve: the shadow look.
template <bool kBilinear, bool kTest, bool kWrite, bool kHalve>
void Blit(const SpriteSpan& s) {
  const RenderVars& rv = Raster();
  if (!rv.slot1.pixels || !Inside(s) || (kTest && !rv.zbuffer)) return;
  const SpriteTex tex{static_cast<const uint16_t*>(rv.slot1.pixels), rv.slot1.mask, 1u << s.rowShift};
  uint16_t* target = static_cast<uint16_t*>(rv.target.pixels);
  const int W = rv.target.width, H = rv.target.height;
  const uint16_t key = rv.transparent;
  // The bilinear rows go to a lane kernel where one is built for this
  // processor and the texture suits it; the loop below is the plain form.
  const LaneTexture lanes{tex.texels, s.rowShift, tex.width, tex.mask};
  const SpriteDepth depth = kWrite ? kSpriteTestWrite : kTest ? kSpriteTest : kSpriteNoDepth;
  const SpriteRowKernel kernel = kBilinear && LaneReadable(lanes) ? ActiveLaneKernels().sprite[depth] : nullptr;
  for (int y = s.top; y < s.bottom; ++y) {
    const uint32_t ty = static_cast<uint32_t>(s.ty) + static_cast<uint32_t>(y - s.top) * static_cast<uint32_t>(s.stepY);
    const uint32_t rowBase = (ty >> 8) << s.rowShift;
    const uint32_t fv = ty & 255;
    uint16_t* row = target + static_cast<long>(y) * W;
    float* z = kTest ? rv.zbuffer + static_cast<long>(y) * W : nullptr;
    if (kernel) {
      const uint32_t tx = static_cast<uint32_t>(s.tx), stepX = static_cast<uint32_t>(s.stepX);
      const SpriteRow lane{row, y + 1 < H ? row + W : row, z, s.left, s.right, W, tx, stepX, rowBase, fv, key, s.r};
      kernel(lane, lanes);
      continue;
    }
    uint32_t tx = static_cast<uint32_t>(s.tx);
    for (int x = s.left; x < s.right; ++x, tx += static_cast<uint32_t>(s.stepX)) {
      if (kTest && !(z[x] < s.r)) continue;
      const uint32_t i = rowBase + (tx >> 8);
      uint16_t out;
      if (kBilinear) {
        uint16_t a = tex.texels[i & tex.mask], b = tex.texels[(i + 1) & tex.mask],
                 c = tex.texels[(i + tex.width) & tex.mask], d = tex.texels[(i + tex.width + 1) & tex.mask];
        if (a == key && b == key && c == key && d == key) continue;
        // Transparent taps take what is behind them, so edges blend in.
        if (a == key) a = row[x];
        if (b == key) b = Target(target, W, H, x + 1, y);
        if (c == key) c = Target(target, W, H, x, y + 1);
        if (d == key) d = Target(target, W, H, x + 1, y + 1);
        const uint32_t fu = tx & 255;
        const uint64_t wa = (256 - fu) * (256 - fv), wb = fu * (256 - fv), wc = (256 - fu) * fv, wd = fu * fv;
        const uint64_t sum = Channels(a) * wa + Channels(b) * wb + Channels(c) * wc + Channels(d) * wd;
        out = Pack(static_cast<int>(sum >> 59), static_cast<int>((sum >> 37) & 63), static_cast<int>((sum >> 16) & 31));
      } else {
        out = tex.texels[i & tex.mask];
        if (out == key) continue;
        if (kHalve) out = Half(out);
      }
      if (kWrite) z[x] = s.r;
      row[x] = out;
    }
  }
}

}  // namespace

void BlitBilinearKeyed(const SpriteSpan& s) { Blit<true, false, false, false>(s); }
void BlitBilinearKeyedDepth(const SpriteSpan& s) { Blit<true, true, true, false>(s); }

void SetGeneralBlitMode(int mode) { g_generalMode = mode; }

void BlitGeneral(const SpriteSpan& s) {
  switch (g_generalMode) {
    case 1:
      Blit<true, true, false, false>(s);
      break;
    case 4:
      Save(s);
      Blit<false, false, false, false>(s);
      break;
    case 5:
      Save(s);
      Blit<true, true, false, false>(s);
      break;
    case 9:
      Blit<false, true, false, true>(s);
      break;
    default:
      break;
  }
}
