// Reads a course file back the way the game will and reports what it holds
// and every problem found: missing or malformed chunks, pictures that do not
// fit, holes that do not parse, missing markers, ground gaps, slopes where
// the ball could not stop, pars and lengths out of range.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace course {

// Steepest allowed slope (horizontal part of the unit normal) on greens and
// fairways: gentle enough for a rolling ball to come to rest.
constexpr double kGreenSlopeLimit = 0.05;
constexpr double kFairSlopeLimit = 0.15;

struct HoleReport {
  int number = 0;
  int par = 0;
  double length = 0;  // along the route, yards (horizontal)
  int triangles = 0;
  int vertices = 0;
  int trees = 0;
  std::map<std::string, int> groupTriangles;  // by group name
  double maxGreenSlope = 0, maxFairSlope = 0;
  int groundGaps = 0;  // grid points of the rectangle with no ground
};

struct CourseReport {
  std::string shortName, longName;
  int number = -1;
  std::vector<int> pars;
  std::vector<HoleReport> holes;
  std::vector<std::string> problems;
};

// Holes are read a second time through the game's own model reader and
// checked with its ground query. `groundStep` is the spacing of the grid of
// the course rectangle checked for ground, in yards. With `textures` (a
// common texture set) every group must also find its texture there.
CourseReport CheckCourse(const std::vector<uint8_t>& file, double groundStep = 1.0,
                         const std::vector<uint8_t>* textures = nullptr);

// Checks an object library: "arrow" of at least 13 polygons, "circle".
std::vector<std::string> CheckObjectLibrary(const std::vector<uint8_t>& file);

// The name a hash stands for among the names courses use, or the hash in hex.
std::string KnownName(uint32_t hash);

}  // namespace course
