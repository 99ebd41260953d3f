// Writes an RGBA picture as a PNG file, so a person can look at the art.
#pragma once

#include <string>

#include "tools/asset/image.h"

namespace asset {

bool WritePng(const std::string& path, const Image& img, std::string* error);

}  // namespace asset
