// The hole chunk of a course file: the version tag "OBJY13", the 80-byte
// hole header with the course rectangle, the route, the out-of-bounds
// polygon in yards, then the terrain model (vertices with baked light,
// material groups of triangles, sprites). Written by the generator and read
// back, strictly, by the course checks.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/course/hole_layout.h"
#include "tools/course/hole_mesh.h"

namespace course {

constexpr uint32_t kHoleHeaderSize = 80;

std::vector<uint8_t> WriteHoleChunk(const HoleLayout& layout, const HoleMesh& mesh);

struct HoleModel {
  int variant = 3;                          // 0..3 for "OBJY10".."OBJY13"
  size_t modelOffset = 0;                   // where the terrain model record starts in the chunk
  uint32_t number = 0, par = 0, yards = 0;  // kept in the header's free bytes by our generator
  float rect[4] = {0, 0, 0, 0};             // z max, x min, z min, x max
  std::vector<std::array<float, 3>> route;
  std::vector<std::array<int, 2>> ob;
  struct Vertex {
    float x, y, z;
    uint8_t light;
  };
  std::vector<Vertex> vertices;
  struct Group {
    uint32_t nameHash = 0, textureHash = 0;
    std::vector<std::vector<int>> polygons;  // vertex indices
  };
  std::vector<Group> groups;
  struct Sprite {
    uint32_t nameHash = 0, textureHash = 0;
    float halfWidth = 0, height = 0;
    std::vector<std::array<float, 3>> points;
  };
  std::vector<Sprite> sprites;
};

// False with *error when the bytes are not a whole, consistent hole chunk
// (any of the four variants): counts that disagree with the model header,
// indices out of range, a polygon of fewer than 3 corners, bytes missing or
// left over.
bool ReadHoleChunk(const uint8_t* data, size_t size, HoleModel* model, std::string* error);

}  // namespace course
