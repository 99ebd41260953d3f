// A top-down map of a hole as a PNG, one colour per material, with trees,
// the route, the out-of-bounds line and the cup: for looking at layouts.
#pragma once

#include <string>

#include "tools/course/hole_layout.h"
#include "tools/course/hole_mesh.h"
#include "tools/course/texture.h"

namespace course {

// All pictures of a texture set on one sheet, for looking at the art.
bool WriteTextureSheet(const std::string& path, const std::vector<Texture>& textures, std::string* error);

bool WriteHolePreview(const std::string& path, const HoleLayout& layout, const HoleMesh& mesh, std::string* error);

}  // namespace course
