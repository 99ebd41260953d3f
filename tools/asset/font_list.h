// The bitmap fonts the game loads, as listed in assets/fonts.txt: one line
// per font, "FILE.fnt FACE.ttf PIXELS [NARROW]" (NARROW scales the glyphs'
// width, 1 = as designed).
#pragma once

#include <string>
#include <vector>

#include "tools/asset/picture_codec.h"

namespace asset {

struct FontDef {
  std::string file, face;
  double pixels = 12, narrow = 1.0;
};

bool ReadFontList(const std::string& path, std::vector<FontDef>* out, std::string* error);
// Renders one font with the face found in fontDir.
bool BuildFont(const FontDef& def, const std::string& fontDir, Bytes* out, std::string* error);

}  // namespace asset
