#include "game/render/draw/sky_strip.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kStripWidth = 480, kStripRows = 190;
}

int SkyStartColumn(Vec3 d) {
  const int h = static_cast<int>(std::atan2(static_cast<double>(d.x), static_cast<double>(d.z)) * 76.39443721173036);
  return ((kStripWidth - h) % kStripWidth + kStripWidth) % kStripWidth;
}

int DrawSkyStrip(RenderContext* c, const Camera& cam, int mountain, int footAtLeast) {
  if (!c->textures || mountain < 0 || mountain >= static_cast<int>(c->textures->entries.size())) return 0;
  const TextureEntry& e = c->textures->entries[static_cast<size_t>(mountain)];
  uint16_t* target = static_cast<uint16_t*>(c->target.pixels);
  if (!target || c->target.bpp != 16 || e.width != kStripWidth || e.height < kStripRows || e.texels.empty()) return 0;
  const int W = c->target.width, H = c->target.height;
  const Vec3 d = cam.target - cam.eye;
  const int start = SkyStartColumn(d);
  auto copyRow = [&](int stripRow, int targetRow) {
    if (targetRow < 0 || targetRow >= H) return;
    const uint16_t* src = e.texels.data() + static_cast<long>(stripRow) * kStripWidth;
    uint16_t* dst = target + static_cast<long>(targetRow) * W;
    if (W == 240) {  // one strip column a pixel: at most two straight copies, wrapping once
      const int first = kStripWidth - start < W ? kStripWidth - start : W;
      std::memcpy(dst, src + start, static_cast<size_t>(first) * sizeof *dst);
      std::memcpy(dst + first, src, static_cast<size_t>(W - first) * sizeof *dst);
      return;
    }
    for (int x = 0; x < W; ++x) dst[x] = src[(start + x * 240 / W) % kStripWidth];
  };
  constexpr int kBase = 319;                        // strip row 0 goes here
  constexpr int kTopRows = kBase + 1 - kStripRows;  // rows above the mirrored copy
  for (int j = 0; j < kStripRows; ++j) copyRow(j, kBase - j);
  int upright = 0;  // rows of the upright copy, from row 0
  if (d.y <= -0.9f) {
    // Looking steeply down: the upper rows show the strip again from row k.
    int k = static_cast<int>(std::abs(static_cast<int>(d.y)) * 6.5);
    if (k > kStripRows) k = kStripRows;
    upright = kStripRows - k;
    for (int j = 0; j < upright; ++j) copyRow(k + j, j);
  } else {
    upright = kTopRows;
    for (int j = 0; j < upright; ++j) copyRow(kStripRows - kTopRows + j, j);
  }
  for (int y = upright; y < kTopRows; ++y) copyRow(kStripRows - 1, y);
  // Bounded by the view's height.
  for (int y = kBase + 1; y < H; ++y) copyRow(0, y);
  if (footAtLeast < upright) return upright;
  // The upright copy moves down until its last row lies on footAtLeast;
  // above the strip's first row the sky goes on mirrored.
  const int foot = std::min(footAtLeast, H - 1);
  for (int y = 0; y <= foot; ++y) {
    const int row = kStripRows - 1 - std::min(foot - y, 2 * (kStripRows - 1));
    copyRow(row < 0 ? -row : row, y);
  }
  return foot + 1;
}
