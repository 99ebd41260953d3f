// Hole: everything the ball, the round and the computer players know about
// the hole being played (terrain, route, bounds, wind, aim, markers), built
// by a hole load and reused for every hole of a round.
#pragma once

#include <cstdint>
#include <vector>

#include "game/world/math/vec3.h"
#include "game/world/model/scene_model.h"
#include "game/world/objects/hole_objects.h"

// z maximum, x minimum, z minimum, x maximum, in the order the file keeps.
struct CourseRect {
  float zMax, xMin, zMin, xMax;
};

struct ObVertex {
  int16_t x, z;
};

// Quarter-degree direction (0-1439) and strength (0-8); the second pair is
// drawn the same way but does not move the ball.
struct HoleWind {
  int direction = 0, strength = 0;
  int direction2 = 0, strength2 = 0;
};

// The terrain's extent on the ground, for the camera's view limits.
struct ViewLimits {
  float xExtent = 0, zExtent = 0, xMin = 0, zMin = 0;
};

struct Hole {
  Hole() = default;
  Hole(const Hole&) = delete;  // the markers point into the terrain
  Hole& operator=(const Hole&) = delete;

  int number = 0;   // 1-based
  int variant = 0;  // terrain model layout, 0..3 for "OBJY10".."OBJY13"
  SceneModel terrain;
  std::vector<Vec3> route;   // tee first, cup last; never empty after a load
  std::vector<ObVertex> ob;  // closed polygon, at least three vertices
  CourseRect rect{};
  std::vector<uint8_t> groupLie;  // lie code of each terrain group
  HoleWind wind;
  Vec3 aim{};           // set each turn by the aim or the planner
  float aimGround = 0;  // ground height under the aim point
  bool flagShown = true;
  SceneModel library;           // the object library: aim arrow and circle
  HoleObjects objects;          // marker sprites, textures, preset camera
  std::vector<Vec3> obMarkers;  // drawn with "ob_mark" at sizes 1.0 and 1.5
  ViewLimits view;
  // Lowest and highest vertex of the terrain (the model's box also holds
  // the origin, which is no ground).
  float groundLow = 0, groundHigh = 0;
};

// The last route point, and the first.
Vec3 CupPosition(const Hole& h);
Vec3 TeePosition(const Hole& h);
// Straight 3D distance from p to the cup.
float DistanceToCup(const Hole& h, Vec3 p);

// x within [x minimum, x maximum] and z within [z minimum, z maximum].
bool InsideCourseRect(const CourseRect& r, float x, float z);
// Crossing-number test of the integer parts of x and z: true is in bounds.
bool InsideObPolygon(const Hole& h, float x, float z);
bool InsideObPolygon(const ObVertex* v, int count, float x, float z);

// The lie code (0 none) of the ground under (x, z) and its height; false
// when there is no ground there.
bool GroundLieAt(Hole& h, float x, float z, uint32_t* lie, float* height);
