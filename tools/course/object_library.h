// The object library "odata.bno" (OBJB): the wind "arrow" and the aim
// "circle", flat-coloured polygon groups the round draws over the course.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace course {

// The arrow points down the hole (towards -z) at wind direction 0; its
// polygons 0 and 9-12 are the top faces (drawn opaque), the others its
// sides and underside (drawn half-transparent).
std::vector<uint8_t> WriteObjectLibrary();

struct ObjectGroup {
  std::string name;
  std::vector<std::vector<int>> polygons;
};
struct ObjectLibrary {
  std::vector<std::array<float, 3>> vertices;
  std::vector<ObjectGroup> groups;
};
// False with *error when the bytes are not a whole, consistent OBJB file.
bool ReadObjectLibrary(const uint8_t* data, size_t size, ObjectLibrary* lib, std::string* error);

// The plane normal of a polygon as the renderer computes it.
std::array<double, 3> PolygonNormal(const std::vector<std::array<float, 3>>& corners);

}  // namespace course
