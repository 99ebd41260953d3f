// A small 16-bit target with its z-buffer and a texture in slot 1, set
// straight into the render variables.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/render/raster/colour.h"
#include "game/render/raster/render_vars.h"

// Tests write the shared render variables directly. Each SetUp resets them and points them at this
// fixture's vectors, so those vectors must outlive any filler call.
class RasterTarget : public ::testing::Test {
 public:
  // u and v are stored premultiplied by r, the form the edge walk interpolates.
  static ScreenVertex V(int x, int y, float r = 0.5f, float u = 0, float v = 0, int intensity = 0) {
    return ScreenVertex{x, y, r, u * r, v * r, 0, 0, 0, intensity};
  }

 protected:
  static constexpr int W = 16, H = 16;
  void SetUp() override {
    pixels.assign(W * H, 0);
    // z holds one spare row beyond the target's H rows.
    z.assign((H + 1) * W, 0.0f);
    RenderVars& rv = Raster();
    rv = RenderVars{};
    rv.target = {pixels.data(), W, H, 16, 4, W * H - 1};
    rv.zbuffer = z.data();
    SetTexture(std::vector<uint16_t>(16, Pack(20, 40, 20)), 4, 4);
  }
  void SetTexture(std::vector<uint16_t> t, int w, int h) {
    texture = std::move(t);
    int l = 0;
    while ((w >> l) > 1) ++l;
    Raster().slot1 = {texture.data(), w, h, 16, l, static_cast<uint32_t>(w * h - 1)};
  }
  uint16_t& At(int x, int y) { return pixels[static_cast<size_t>(y * W + x)]; }
  // The background is 0, so pixels drawn in colour 0 are not counted as covered.
  int Covered() const {
    int n = 0;
    for (uint16_t p : pixels) n += p != 0;
    return n;
  }
  std::vector<uint16_t> pixels, texture;
  std::vector<float> z;
};
