// Which pictures go into the common texture set and into a course's own set.

#include "tools/course/art.h"
#include "tools/course/materials.h"

namespace course {

std::vector<Texture> CommonTextures(uint32_t seed) {
  std::vector<Texture> all = GroundTextures(seed, {MaterialColour(kWater)});
  all.push_back(SkyStrip(seed + 1000, SkyLookNamed("hills")));
  for (auto& t : MarkerTextures()) all.push_back(std::move(t));
  for (auto& t : TreeTextures(seed + 2000)) all.push_back(std::move(t));
  for (auto& t : GolferTextures()) all.push_back(std::move(t));
  return all;
}

std::vector<Texture> CourseTextures(uint32_t seed, const std::string& sky, Colour water) {
  std::vector<Texture> own;
  own.push_back(SkyStrip(seed, SkyLookNamed(sky)));
  for (auto& t : GroundTextures(seed + 7, {water}))
    if (t.name == MaterialName(kWater)) own.push_back(std::move(t));
  return own;
}

}  // namespace course
