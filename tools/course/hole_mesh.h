// The terrain model of a hole built from its plan: a regular grid of
// vertices over the whole course rectangle (so there is ground under every
// point of it), split into triangles grouped by material, with baked light,
// the marker sprites and the trees.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/course/hole_layout.h"

namespace course {

struct MeshVertex {
  float x, y, z;
  uint8_t light;  // baked intensity 0..255
};

struct SpriteSet {
  std::string name;
  std::string texture;
  float halfWidth = 1, height = 2;
  std::vector<std::array<float, 3>> points;
};

struct HoleMesh {
  std::vector<MeshVertex> vertices;
  // Triangles (vertex indices, corners counter-clockwise seen from above)
  // for each material of materials.h.
  std::vector<std::vector<std::array<int, 3>>> triangles;
  std::vector<SpriteSet> sprites;
  std::vector<std::array<float, 3>> route;  // tee ... cup, on the ground
};

// Direction towards the sun for the baked light (unit length).
constexpr double kSun[3] = {-0.48, 0.76, 0.44};

HoleMesh BuildHoleMesh(const HoleLayout& layout);

}  // namespace course
