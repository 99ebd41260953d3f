// Builds a whole course file from its definition: names, number, pars,
// pictures, the course's own textures and one packed hole chunk per hole.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/course/course_def.h"
#include "tools/course/hole_layout.h"
#include "tools/course/hole_mesh.h"

namespace course {

struct BuiltCourse {
  std::vector<uint8_t> file;
  std::vector<HoleLayout> layouts;  // for previews
  std::vector<HoleMesh> meshes;
};

BuiltCourse BuildCourse(const CourseDef& def);

}  // namespace course
