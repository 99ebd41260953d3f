/*
 * Reads the font list into FontDef records in file order, stopping at the first malformed line and
 * naming its 1-based line number. BuildFont renders one record by opening its face under a
 * directory and passing it to BuildFnt.
 */
#include "tools/asset/font_list.h"

#include <fstream>
#include <sstream>

#include "tools/asset/font_file.h"

namespace asset {

bool ReadFontList(const std::string& path, std::vector<FontDef>* out, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    // Cuts everything from '#' on, so blank and comment-only lines yield no FILE word and are
    // skipped.
    line = line.substr(0, line.find('#'));
    std::istringstream words(line);
    FontDef d;
    if (!(words >> d.file)) continue;
    if (!(words >> d.face >> d.pixels) || d.pixels < 4 || d.pixels > 64) {
      *error = path + ":" + std::to_string(n) + ": expected \"FILE.fnt FACE.ttf PIXELS [NARROW]\"";
      return false;
    }
    // Optional; stays at 1.0 when the line ends after PIXELS.
    words >> d.narrow;
    out->push_back(d);
  }
  return true;
}

bool BuildFont(const FontDef& def, const std::string& fontDir, Bytes* out, std::string* error) {
  auto face = Typeface::Open(fontDir + "/" + def.face, error);
  if (!face) return false;
  *out = BuildFnt(*face, def.pixels, def.narrow);
  return true;
}

}  // namespace asset
