#include "tools/course/preview.h"

#include <cmath>
#include <vector>

#include "tools/common/png/png_writer.h"
#include "tools/course/materials.h"
#include "tools/course/noise.h"

namespace course {

bool WriteHolePreview(const std::string& path, const HoleLayout& h, const HoleMesh& mesh, std::string* error) {
  const double ppy = 1.0;  // pixels per yard
  int w = int((h.rect[3] - h.rect[1]) * ppy) + 1, ht = int((h.rect[0] - h.rect[2]) * ppy) + 1;
  std::vector<uint8_t> rgb(size_t(w) * ht * 3);
  auto put = [&](int x, int y, Colour c) {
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
      double shade = 0.85 + 0.03 * (h.HeightAt(p) - 10);
      put(x, y, Scale(MaterialColour(h.MaterialAt(p)), Clamp(shade, 0.6, 1.2)));
    }
  for (const SpriteSet& s : mesh.sprites) {
    if (s.name.rfind("tree", 0) != 0 && s.name != "bush") continue;
    for (const auto& p : s.points) {
      int px, py;
      toPixel(p[0], p[2], &px, &py);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) put(px + dx, py + dy, {0.05, 0.20, 0.05});
    }
  }
  for (size_t i = 0; i < h.ob.size(); ++i) {
    Vec2 a = h.ob[i], b = h.ob[(i + 1) % h.ob.size()];
    for (double t = 0; t <= 1; t += 0.002) {
      int px, py;
      toPixel(Lerp(a.x, b.x, t), Lerp(a.z, b.z, t), &px, &py);
      put(px, py, {1, 1, 1});
    }
  }
  for (size_t i = 0; i + 1 < mesh.route.size(); ++i)
    for (double t = 0; t <= 1; t += 0.05) {
      int px, py;
      toPixel(Lerp(mesh.route[i][0], mesh.route[i + 1][0], t), Lerp(mesh.route[i][2], mesh.route[i + 1][2], t), &px, &py);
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

}  // namespace course
