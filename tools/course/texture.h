// A named 16-bit picture of a texture set, and the small drawing helpers the
// procedural art is painted with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace course {

struct Colour {
  double r, g, b;  // 0..1
};

uint16_t Rgb565(Colour c);
Colour Mix(Colour a, Colour b, double t);
Colour Scale(Colour c, double k);

// Sprite pictures are keyed: the top-left texel is the transparent colour,
// so every sprite keeps that corner in this colour, which the art never uses.
constexpr uint16_t kKeyColour = 0xF81F;

struct Texture {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<uint16_t> pixels;  // row after row

  Texture() = default;
  Texture(std::string n, int w, int h, uint16_t fill = kKeyColour)
      : name(std::move(n)), width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}
  void Set(int x, int y, uint16_t c) {
    if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * width + x] = c;
  }
  uint16_t At(int x, int y) const { return pixels[size_t(y) * width + x]; }
};

// Paints every texel whose centre lies within `radius` of the segment
// (ax, ay)-(bx, by); `shade` may vary the colour along the stroke.
void Stroke(Texture& t, double ax, double ay, double bx, double by, double radius, Colour c);
void Disc(Texture& t, double cx, double cy, double rx, double ry, Colour c);

}  // namespace course
