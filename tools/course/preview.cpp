/*
 * Writes two PNGs for inspection. WriteHolePreview rasterises the hole's rectangle at two pixels
 * per yard in layers, each overwriting the last: height-shaded material colours, dark blobs for
 * tree and bush sprites, a white out-of-bounds outline, the yellow route and a red cross on the
 * cup. WriteTextureSheet packs textures left to right in rows that wrap at 480 texels, with
 * 2-texel gaps, and copies their 5-6-5 texels unchanged.
 */
#include "tools/course/preview.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/common/png/png_writer.h"
#include "tools/course/materials.h"
#include "tools/course/noise.h"

namespace course {

bool WriteHolePreview(const std::string& path, const HoleLayout& h, const HoleMesh& mesh, std::string* error) {
  const double ppy = 2.0;  // pixels per yard
  // rect[1] to rect[3] is the x span and rect[2] to rect[0] the z span; the + 1 keeps both edges,
  // so 100 yards wide gives 201 columns.
  int w = int((h.rect[3] - h.rect[1]) * ppy) + 1, ht = int((h.rect[0] - h.rect[2]) * ppy) + 1;
  std::vector<uint8_t> rgb(size_t(w) * ht * 3);
  auto put = [&](int x, int y, Colour c) {
    // Out-of-range pixels are dropped, so blobs and crosses near the border are clipped rather
    // than wrapped.
    if (x < 0 || y < 0 || x >= w || y >= ht) return;
    uint8_t* p = &rgb[(size_t(y) * w + x) * 3];
    p[0] = uint8_t(Clamp(c.r, 0, 1) * 255);
    p[1] = uint8_t(Clamp(c.g, 0, 1) * 255);
    p[2] = uint8_t(Clamp(c.b, 0, 1) * 255);
  };
  // Row 0 is the top of the rectangle (the tee end), x to the right.
  auto toPixel = [&](double x, double z, int* px, int* py) {
    *px = int((x - h.rect[1]) * ppy);
    *py = int((h.rect[0] - z) * ppy);
  };
  for (int y = 0; y < ht; ++y)
    for (int x = 0; x < w; ++x) {
      Vec2 p = {h.rect[1] + x / ppy, h.rect[0] - y / ppy};
      // Shade is 0.85 at height 10 and changes by 0.03 per unit: height 20 gives 1.15, and the
      // result is clamped to 0.6..1.2.
      double shade = 0.85 + 0.03 * (h.HeightAt(p) - 10);
      put(x, y, Scale(MaterialColour(h.MaterialAt(p)), Clamp(shade, 0.6, 1.2)));
    }
  for (const SpriteSet& s : mesh.sprites) {
    // rfind with position 0 is a prefix test: it keeps names beginning "tree", plus exactly
    // "bush".
    if (s.name.rfind("tree", 0) != 0 && s.name != "bush") continue;
    for (const auto& p : s.points) {
      int px, py;
      toPixel(p[0], p[2], &px, &py);
      // dx^2 + dy^2 <= 5 keeps a 5 x 5 square minus its four corners, a 21-pixel blob.
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
          if (dx * dx + dy * dy <= 5) put(px + dx, py + dy, {0.05, 0.20, 0.05});
    }
  }
  for (size_t i = 0; i < h.ob.size(); ++i) {
    // The modulo pairs the last point with the first, closing the outline.
    Vec2 a = h.ob[i], b = h.ob[(i + 1) % h.ob.size()];
    // About 501 samples per edge leave no gaps at 2 pixels per yard on edges up to about 250
    // yards.
    for (double t = 0; t <= 1; t += 0.002) {
      int px, py;
      toPixel(Lerp(a.x, b.x, t), Lerp(a.z, b.z, t), &px, &py);
      put(px, py, {1, 1, 1});
    }
  }
  // Route points are 3-D; only x ([0]) and z ([2]) are drawn, at 21 samples per segment, so long
  // segments show as dots.
  for (size_t i = 0; i + 1 < mesh.route.size(); ++i)
    for (double t = 0; t <= 1; t += 0.05) {
      int px, py;
      toPixel(Lerp(mesh.route[i][0], mesh.route[i + 1][0], t), Lerp(mesh.route[i][2], mesh.route[i + 1][2], t), &px,
              &py);
      put(px, py, {0.95, 0.9, 0.3});
    }
  int cx, cy;
  toPixel(h.cup.x, h.cup.z, &cx, &cy);
  for (int d = -2; d <= 2; ++d) {
    put(cx + d, cy, {0.9, 0.1, 0.1});
    put(cx, cy + d, {0.9, 0.1, 0.1});
  }
  return tools::WritePngRgb24(path, rgb.data(), w, ht, error);
}

bool WriteTextureSheet(const std::string& path, const std::vector<Texture>& textures, std::string* error) {
  // Pictures side by side in rows 480 texels wide, at their own size.
  const int sheetWidth = 480;
  int x = 0, y = 0, rowHeight = 0;
  std::vector<std::array<int, 2>> at;
  for (const Texture& t : textures) {
    // A picture that would pass column 480 starts a new row below the tallest one so far.
    if (x + t.width > sheetWidth) {
      x = 0;
      y += rowHeight + 2;
      rowHeight = 0;
    }
    at.push_back({x, y});
    x += t.width + 2;
    rowHeight = std::max(rowHeight, t.height);
  }
  int height = y + rowHeight;
  // 0x8410 is mid grey in 5-6-5, left showing in the gaps and at the ends of short rows.
  std::vector<uint16_t> px(size_t(sheetWidth) * height, 0x8410);
  for (size_t i = 0; i < textures.size(); ++i)
    for (int ty = 0; ty < textures[i].height; ++ty)
      for (int tx = 0; tx < textures[i].width; ++tx)
        px[size_t(at[i][1] + ty) * sheetWidth + at[i][0] + tx] = textures[i].At(tx, ty);
  return tools::WritePngRgb565(path, px.data(), sheetWidth, height, error);
}

}  // namespace course
