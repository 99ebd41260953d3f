// The procedural pictures of the texture sets: ground, sky strip, markers,
// trees and the golfer. Every picture comes from code and a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/course/texture.h"

namespace course {

struct GroundTint {
  Colour water;
};

// The look of a sky strip; a course may bring its own in "EXTX".
struct SkyLook {
  Colour zenith, horizon;  // sky gradient, top to bottom
  Colour ridge;            // far mountains
  Colour hills;            // near wooded hills at the bottom
  double clouds;           // 0 clear .. 1 overcast
  double ridgeHeight;      // rows the far mountains rise
};
SkyLook SkyLookNamed(const std::string& name);  // "hills", "lake"; others give "hills"

std::vector<Texture> GroundTextures(uint32_t seed, const GroundTint& tint);
// "mountain": 480 x 192, its columns wrap around; row 0 is the top of the sky.
Texture SkyStrip(uint32_t seed, const SkyLook& look);
// "ob_mark", "ball", "ball1", "ball2", "shadow", "holeflag", "holecup".
std::vector<Texture> MarkerTextures();
// Scenery billboards: "tree1" (broadleaf), "tree2" (pine), "tree3" (poplar), "bush".
std::vector<Texture> TreeTextures(uint32_t seed);
// The golfer: "swing0".."swing6" (address to finish), "putt0".."putt3",
// then the idle poses "swing_turn1".."swing_turn3", in this order, so the
// swing sprite reaches each one by a frame offset from "swing0".
std::vector<Texture> GolferTextures();

// The whole common set "texture.raw", in table order.
std::vector<Texture> CommonTextures(uint32_t seed);
// A course's own set ("EXTX"): its sky strip and its water, which replace
// the common pictures of the same names.
std::vector<Texture> CourseTextures(uint32_t seed, const std::string& sky, Colour water);

}  // namespace course
