// A course as its source file in assets/courses/ describes it: names,
// number, seed, looks, and one line per hole (par, length, bend, water and
// bunkers). The generator builds everything else from these and the seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/course/texture.h"

namespace course {

enum class Water { kNone, kCreek, kPondFront, kPondLeft, kPondRight, kLake };

struct HoleDef {
  int number = 0;
  int par = 4;
  int yards = 0;  // along the route, tee to cup
  int bend = 0;   // sideways offset of the dogleg, yards (+ is towards +x)
  Water water = Water::kNone;
  int fairwayBunkers = 0;  // in the landing zone
  int greenBunkers = 0;
};

struct CourseDef {
  std::string shortName;
  std::string longName;
  int number = 0;  // the course number of "SERN"
  uint32_t seed = 0;
  std::string sky = "hills";
  Colour water = {0.18, 0.42, 0.70};
  Colour logo = {0.20, 0.45, 0.20};  // emblem colour
  std::vector<HoleDef> holes;
};

// Lines are "key value..." with '#' comments. False with *error naming the
// line when something is missing or out of range.
bool ParseCourseDef(const std::string& text, CourseDef* def, std::string* error);
bool LoadCourseDef(const std::string& path, CourseDef* def, std::string* error);

}  // namespace course
